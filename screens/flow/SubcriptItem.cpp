/*
 * Fills and styles one plan cell of the subscription offer. OnInit looks up the parts, and the
 * type set by the window decides which product's price Refresh reads, turns into cents and writes
 * as text. SetSelect compares the window's chosen plan with the cell's own type to light or dim
 * it. A tap changes nothing here: it is passed to the click handle, and the window answers with
 * SetSelect.
 */
#include "screens/flow/SubcriptItem.h"

#include <cmath>

#include "data/manager/DataHelper.h"
#include "framework/core/tools/BaseExtensions.h"
#include "framework/ui/LocalizationAgent.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

namespace {

constexpr const char* kWeekKey = "{0}/week";
// Twelve months of four weeks, in step with the quarter of a month's price that WeekPriceCents
// takes.
constexpr long long kWeeksPerYear = 48;

}  // namespace

void SubcriptItem::OnInit() {
    selectBgObj = UIChild::OptionalObject(*this, "Select");
    price_txt = UIChild::Optional<Engine::Text>(*this, "Price");
    week_price_txt = UIChild::Optional<Engine::Text>(*this, "WeekPrice");
    btn = UIChild::Optional<Engine::Button>(*this, "Button");
    for (const char* name : {"Name", "Price", "WeekPrice"}) {
        if (Engine::Graphic* graphic = UIChild::Optional<Engine::Graphic>(*this, name)) {
            changeColorList.emplace_back(graphic);
        }
    }
    UIChild::OnClick(btn.Get(), this, &SubcriptItem::OnClick);
}

KestinGame::ProductName SubcriptItem::ProductOf(SubcripteType cellType) {
    // Week (0) maps to product value 1, month to 2 and year to 3, so reordering either enum
    // changes which product is priced and bought.
    return static_cast<KestinGame::ProductName>(static_cast<int>(cellType) + 1);
}

float SubcriptItem::GetPrice(SubcripteType cellType) {
    int value = static_cast<int>(cellType);
    return value >= 0 && value <= 2 ? QD::DataHelper::GetProductPriceValue(ProductOf(cellType)) : 0.0f;
}

// Rounds because a float such as 4.99 is stored slightly below its value and truncation would give
// 498, not 499. NaN, infinity and magnitudes from 1e12 up give 0, which keeps llround in range.
long long SubcriptItem::ToCents(float price) {
    return std::isfinite(price) && std::fabs(price) < 1e12f ? std::llround(static_cast<double>(price) * 100.0)
                                                            : 0;
}

long long SubcriptItem::WeekPriceCents(SubcripteType cellType, long long priceCents) {
    switch (cellType) {
        case SubcripteType::week:
            return priceCents;
        case SubcripteType::month:
            // Adding 99 before the division rounds up: 999 cents give 25074 / 100 = 250.
            return (priceCents * 25 + 99) / 100;
        case SubcripteType::year:
            return (priceCents + kWeeksPerYear - 1) / kWeeksPerYear;
    }
    return 0;
}

std::string SubcriptItem::PriceText(const std::string& symbol, long long cents) {
    std::string sign = cents < 0 ? "-" : "";
    long long magnitude = cents < 0 ? -cents : cents;
    std::string whole = std::to_string(magnitude / 100);
    // Works from the right so that an inserted comma does not shift the places still to come:
    // 1234567 becomes 1234,567 and then 1,234,567.
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) {
        whole.insert(static_cast<std::size_t>(at), ",");
    }
    long long fraction = magnitude % 100;
    return symbol + sign + whole + "." + (fraction < 10 ? "0" : "") + std::to_string(fraction);
}

void SubcriptItem::Refresh() {
    std::string symbol =
        QD::DataHelper::GetProductPriceSymbol(KestinGame::ProductName::Subscript_Weekly).value_or("");
    long long cents = ToCents(GetPrice(type));
    m_priceLine = PriceText(symbol, cents);
    if (price_txt) {
        price_txt->SetText(m_priceLine);
    }
    if (type == SubcripteType::week) {
        m_weekLine.clear();
    } else {
        m_weekLine = KavoFramWork::BaseExtensions::Format(KavoFramWork::LocalizationAgent::GetText(kWeekKey),
                                                          {PriceText(symbol, WeekPriceCents(type, cents))});
    }
    if (week_price_txt) {
        week_price_txt->SetText(m_weekLine);
    }
}

void SubcriptItem::SetSelect(SubcripteType current) {
    bool selected = current == type;
    if (selectBgObj) {
        selectBgObj->SetActive(selected);
    }
    for (Engine::Ref<Engine::Graphic>& graphic : changeColorList) {
        if (graphic) {
            graphic->SetColor(selected ? Engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : normal_color);
        }
    }
}

bool SubcriptItem::IsSelectedLook() const {
    return selectBgObj && selectBgObj->GetActiveSelf();
}

void SubcriptItem::OnClick() {
    if (clickHandle) {
        clickHandle(type);
    }
}

}  // namespace PelkoParade::UI
