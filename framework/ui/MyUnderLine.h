#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/MyText.h"

namespace KavoFramWork {

// An underline that follows its text's width: as wide as the text, never wider than the text's
// rect, one frame after the text changed.
class MyUnderLine final : public Engine::Behaviour {
public:
    MyText* GetMyText() const { return myText.Get(); }
    // Follows the text from now on (null: none).
    void SetMyText(MyText* text);
    float GetRecordWidth() const { return recordWidth; }

protected:
    void Awake() override;

private:
    void OnWidthChange(float width);

    Engine::Ref<MyText> myText;
    Engine::Ref<Engine::RectTransform> rect;
    Engine::Ref<Engine::RectTransform> rect_myText;
    float recordWidth = 0.0f;
    Subscription m_Listening;
};

}  // namespace KavoFramWork
