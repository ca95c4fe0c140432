#pragma once

#include <string>

#include "data/picture/IPicData.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUIComponent.h"

namespace PelkoParade::UI {

// The day badge of a daily grid cell: the day of the picture's unlock date ("Text").
class DailyPicDateComp final : public Game::UI::BaseUIComponent {
public:
    // The day of the month with two digits.
    static std::string TwoDigitDay(int day);

    // The picture's day; empty without a picture.
    void SetData(const QD::IPicData* picData);
    Engine::Text* dateText() const { return m_dateText.Get(); }

protected:
    void OnInit() override;

private:
    Engine::Ref<Engine::Text> m_dateText;
};

}  // namespace PelkoParade::UI
