#include "screens/gallery/DailyTotalListItem.h"

#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

std::string DailyTotalListItem::TwoDigitDay(int day) {
    return (day < 10 ? "0" : "") + std::to_string(day);
}

void DailyTotalListItem::OnInitCell() {
    m_dateText = UIChild::Get<Engine::Text>(*this, "Root/Date/Text");
}

void DailyTotalListItem::OnRedrawCell() {
    if (m_dateText) {
        const auto& data = ItemData();
        m_dateText->SetText(data && data->picData ? TwoDigitDay(data->picData->GetUnlockDate().Day())
                                                  : std::string());
    }
}

}  // namespace PelkoParade::UI
