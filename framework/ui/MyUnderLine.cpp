/*
 * Sizes an underline from the widths its label reports while rebuilding its mesh, applying each
 * one on the next frame.
 */
#include "framework/ui/MyUnderLine.h"

#include <algorithm>

#include "framework/core/kernel/RoutineController.h"

namespace KavoFramWork {

void MyUnderLine::Awake() {
    rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    SetMyText(myText.Get());
}

void MyUnderLine::SetMyText(MyText* text) {
    myText = text;
    // Dropping the old subscription first keeps a replaced label from resizing this line.
    m_Listening.Unsubscribe();
    if (text == nullptr) {
        rect_myText.Reset();
        return;
    }
    rect_myText = &text->GetRectTransform();
    m_Listening = text->onWidthChange.Subscribe(this, [this](float width) { OnWidthChange(width); });
}

void MyUnderLine::OnWidthChange(float width) {
    if (!rect_myText) {
        return;
    }
    // A text 300 wide in a rect 200 wide records 200.
    recordWidth = std::min(width, rect_myText->GetRect().width);
    Engine::Ref<MyUnderLine> self(this);
    RoutineController::DelayDoActionNextFrame([self] {
        if (self && self->rect) {
            self->rect->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, self->recordWidth);
        }
    });
}

}  // namespace KavoFramWork
