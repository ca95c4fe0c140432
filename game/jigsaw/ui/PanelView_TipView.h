#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace KestinGame::Pelko::UI {

// The floating picture of the finished puzzle: it takes the drags that move it (its controller
// does the arithmetic), measures two-finger pinches that grow it between its template size and
// the board's, and keeps itself on screen above the tray.
class PanelView_TipView final : public Engine::Behaviour,
                                public Engine::IBeginDragHandler,
                                public Engine::IDragHandler,
                                public Engine::IEndDragHandler {
public:
    static constexpr float screenRatio = 0.0025f;

    std::function<void(Engine::Vector2 current, Engine::Vector2 press)> onbegindrag;
    std::function<void(Engine::Vector2 current)> ondrag;

    void OnInit();
    void LoadPic(const std::string& picName);
    void Dispose();
    // Sets the anchored position, kept on screen (its close button included) above the tray and
    // the banner.
    void ChangeAnchorPos(float x, float y);
    // Grows or shrinks the size factor, kept between 1 and the board's size, and the preview on
    // screen.
    void SetDeltaScale(float delta);
    void ResetScale() { localScalePar = 1.0f; }
    float ScaleFactor() const { return localScalePar; }
    float MaxScaleSize() const { return maxScaleSize; }
    Engine::RectTransform* Rect() const { return rect.Get(); }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    Engine::Ref<Engine::RectTransform> rect;
    Engine::Ref<Engine::RawImage> img;
    Engine::Vector2 originalV2;
    float localScalePar = 1.0f;
    float maxScaleSize = 1.5f;
    int start_pointer_Id = -1;
    float recordTwoFingerDis = -1.0f;
};

}  // namespace KestinGame::Pelko::UI
