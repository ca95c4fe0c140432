#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUIComponent.h"

namespace PelkoParade::UI {

// The prop counter: a prop icon ("Icon") with a short count ("Num") and an optional button
// ("Button") whose tap runs the owner's handler with the click sound.
class PopBaseComponent : public Game::UI::BaseUIComponent {
public:
    static constexpr const char* kClickSound = "UI_Click_Button";

    // Set by the owner window; run on a tap.
    std::function<void()> clickHandle;

    // Counts up to 9999 as they are, up to 99999 in thousands with one cut decimal ("12.3K"), up
    // to 998999 in whole thousands ("998K"), above that "999K".
    static std::string GetPropCountShowTxt(int num);
    void SetShowNum(int num) { ShowTxt(GetPropCountShowTxt(num)); }
    void SetShowNum(const std::string& str) { ShowTxt(str); }
    Engine::RectTransform* icon() const { return m_icon.Get(); }
    Engine::Text* numTxt() const { return m_numTxt.Get(); }

    virtual void ShowTxt(const std::string& str);
    // The handler with the click sound; nothing, and no sound, without one.
    virtual void OnBtnClick();

protected:
    void OnInit() override;

private:
    Engine::Ref<Engine::RectTransform> m_icon;
    Engine::Ref<Engine::Text> m_numTxt;
    Engine::Ref<Engine::Button> btn;
};

}  // namespace PelkoParade::UI
