/*
 * Draws a month header with its name and a progress count, and offers the month name and length
 * helpers that other daily views use too. New data arrives in OnRefreshData, which unpacks the
 * record and calls Redraw.
 */
#include "screens/gallery/DailyMonthItem.h"

#include <chrono>

#include "data/manager/DataHelper.h"
#include "framework/ui/LocalizationAgent.h"
#include "screens/flow/UIChild.h"
#include "screens/gallery/ListSizeHelper.h"

namespace PelkoParade::UI {

namespace {

constexpr const char* kFullNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kShortNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Without localize the English key itself is returned, for callers that pass it on to
// LocalizationAgent.
std::string Localized(const std::string& key, bool localize) {
    return localize ? QD::DataHelper::GetLocalizationText(key) : key;
}

}  // namespace

std::string DailyMonthItem::GetFullMonthString(int month, bool localize) {
    // Guards the table index: month 13 gives the text "13", while month 3 reads entry 2, "March".
    if (month < 1 || month > 12) {
        return std::to_string(month);
    }
    return Localized(kFullNames[month - 1], localize);
}

std::string DailyMonthItem::GetSimpleMonthString(int month, bool capital, bool localize) {
    if (month < 1 || month > 12) {
        return std::to_string(month);
    }
    std::string key = kShortNames[month - 1];
    if (!capital) {
        // Lowers only the first letter, "Mar" to "mar". This happens before the lookup, so the
        // lowered form is the localization key.
        key[0] = static_cast<char>(key[0] - 'A' + 'a');
    }
    return Localized(key, localize);
}

// The month must be 1 to 12. Leap years count: February has 29 days in 2024 and 28 in 2023.
int DailyMonthItem::DaysInMonth(int year, int month) {
    const std::chrono::year_month_day_last last{
        std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} / std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

void DailyMonthItem::OnInit() {
    ScrollViewItem::OnInit();
    m_text = UIChild::Get<Engine::Text>(*this, "Root/Name");
    m_numTxt = UIChild::Get<Engine::Text>(*this, "Root/Count/Text");
    m_scaleRect = UIChild::Get<Engine::RectTransform>(*this, "Root");
    if (m_scaleRect) {
        const float scale = ListSizeHelper::Get_Real_OneRawItem_Scale(ListSizeHelper::GetListAdaptType());
        m_scaleRect->SetLocalScale({scale, scale, 1.0f});
    }
}

void DailyMonthItem::OnRefreshData(int index, const std::any& data) {
    ScrollViewItem::OnRefreshData(index, data);
    // The pointer form of any_cast gives null on another type instead of throwing. It matches the
    // exact type, so the list must store the base pointer, not a shared_ptr<DailyData>.
    const auto* record = std::any_cast<std::shared_ptr<GalleryListItemData>>(&data);
    itemData = record != nullptr ? std::dynamic_pointer_cast<DailyData>(*record) : nullptr;
    Redraw();
}

void DailyMonthItem::Redraw() {
    // Data of another kind leaves the texts as they were.
    if (!itemData) {
        return;
    }
    KavoFramWork::LocalizationAgent::SetLocalizationText(m_text.Get(),
                                                         GetFullMonthString(itemData->m_dt.Month(), false));
    int finished = 0;
    for (const std::string& picName : itemData->m_picList) {
        finished += QD::DataHelper::PicIsFinish(picName) ? 1 : 0;
    }
    if (m_numTxt) {
        // The total is the length of the month, not of the picture list: 3 finished out of 10
        // listed in April shows "3/30".
        m_numTxt->SetText(std::to_string(finished) + "/" +
                          std::to_string(DaysInMonth(itemData->m_dt.Year(), itemData->m_dt.Month())));
    }
}

}  // namespace PelkoParade::UI
