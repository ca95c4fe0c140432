/*
 * Adds the date and the red dot to a picture cell, redrawing them from the cell's current data.
 */
#include "screens/gallery/DailyBigPicItem.h"

#include "data/globals/GlobalData.h"
#include "framework/ui/LocalizationAgent.h"
#include "screens/flow/UIChild.h"
#include "screens/gallery/DailyMonthItem.h"
#include "screens/gallery/DailyPicDateComp.h"

namespace PelkoParade::UI {

void DailyBigPicItem::OnInitCell() {
    month = UIChild::Get<Engine::Text>(*this, "Root/Month");
    day = UIChild::Get<Engine::Text>(*this, "Root/Day");
    redTip = UIChild::Object(*this, "Root/RedDot");
}

void DailyBigPicItem::OnRedrawCell() {
    const auto& data = ItemData();
    if (data && data->picData) {
        const QD::DateTime date = data->picData->GetUnlockDate();
        // The month is passed as its untranslated key, the day as finished text.
        KavoFramWork::LocalizationAgent::SetLocalizationText(
            month.Get(), DailyMonthItem::GetFullMonthString(date.Month(), false));
        if (day) {
            day->SetText(DailyPicDateComp::TwoDigitDay(date.Day()));
        }
    } else {
        // A cell redrawn without a picture must not keep the date of the previous one.
        if (month) {
            month->SetText({});
        }
        if (day) {
            day->SetText({});
        }
    }
    if (redTip) {
        // Depends on global daily state, not on the picture, so it is set in both cases.
        redTip->SetActive(QD::GlobalData::CanShowDailyRedPoint());
    }
}

}  // namespace PelkoParade::UI
