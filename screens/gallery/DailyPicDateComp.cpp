/*
 * Writes the unlock day of a picture into a text label as two digits, or clears the label when
 * there is no picture.
 */
#include "screens/gallery/DailyPicDateComp.h"

#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

std::string DailyPicDateComp::TwoDigitDay(int day) {
    // Day 7 gives "07"; day 12 gives "12".
    return (day < 10 ? "0" : "") + std::to_string(day);
}

void DailyPicDateComp::OnInit() {
    m_dateText = UIChild::Get<Engine::Text>(*this, "Text");
}

void DailyPicDateComp::SetData(const QD::IPicData* picData) {
    if (m_dateText) {
        m_dateText->SetText(picData != nullptr ? TwoDigitDay(picData->GetUnlockDate().Day()) : std::string());
    }
}

}  // namespace PelkoParade::UI
