#pragma once

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Easing.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace KavoFramWork {

// The shared enter and exit tweens of windows: popup fades and scale pops, screen slides, sheets
// that rise from the bottom, curved fly paths and a scale pulse. Each call plays one sequence and
// calls its completion at the end; some put the animated values back first. A null mask skips
// the mask's steps; a null target calls the completion at once. Main thread only.
class UITweenHelper {
public:
    using Callback = std::function<void()>;

    // Fades the group (and the mask) in from 0 to their alphas, 0.5 s, unscaled.
    static void PopupOpen(Engine::CanvasGroup* group, Callback onComplete) {
        PopupOpen(group, nullptr, std::move(onComplete));
    }
    static void PopupOpen(Engine::CanvasGroup* group, Engine::Graphic* mask, Callback onComplete);
    // Fades them out to 0, 0.5 s, unscaled; their alphas are put back before the completion.
    static void PopupClose(Engine::CanvasGroup* group, Callback onComplete) {
        PopupClose(group, nullptr, std::move(onComplete));
    }
    static void PopupClose(Engine::CanvasGroup* group, Engine::Graphic* mask, Callback onComplete);
    // Activates the panel and pops its scale from half through 0.1 larger to its own, unscaled.
    static void PopupOpen2(Engine::SceneObject* panel, Callback onComplete) {
        PopupOpen2(panel, nullptr, std::move(onComplete));
    }
    static void PopupOpen2(Engine::SceneObject* panel, Engine::Graphic* mask, Callback onComplete);
    // Swells the panel by 0.1, shrinks it to 0 and deactivates it, unscaled; scale and mask alpha
    // are put back before the completion.
    static void PopupClose2(Engine::SceneObject* panel, Callback onComplete) {
        PopupClose2(panel, nullptr, std::move(onComplete));
    }
    static void PopupClose2(Engine::SceneObject* panel, Engine::Graphic* mask, Callback onComplete);

    // Slides by the canvas width or height; the exit slides put the panel back at the centre after
    // the completion.
    static void ScreenRightToCenter(Engine::SceneObject* panel, Engine::Graphic* mask, Callback onFinish);
    static void ScreenCenterToRight(Engine::SceneObject* panel, Engine::Graphic* mask, Callback onFinish);
    static void ScreenLeftToCenter(Engine::SceneObject* panel, Callback onFinish);
    static void ScreenCenterToLeft(Engine::SceneObject* panel, Callback onFinish);
    static void ScreenBottomToCenter(Engine::SceneObject* panel, Callback onFinish);
    static void ScreenCenterToBottom(Engine::SceneObject* panel, Callback onFinish);

    // Raises the content by its height to its own y (recordParamete) or to 0, fading the mask in.
    static void PopViewMoveUp(Engine::RectTransform* content, Engine::Graphic* mask, Callback onComplete,
                              bool recordParamete);
    // Lowers the content by its height, fading the mask out; both are put back before the completion.
    static void PopViewMoveDown(Engine::RectTransform* content, Engine::Graphic* mask, Callback onComplete);

    // An icon that pops up and flies to the target, straight when it lies less than 1 unit away
    // horizontally, else along a parabola through both ends.
    static void DoAnchorPathToTargetPos(Engine::RectTransform* rect, Engine::Vector2 targetPos,
                                        Engine::Ease ease, Callback onFinish) {
        DoAnchorPathToTargetPos(rect, targetPos, ease, 0.0f, 0.8f, std::move(onFinish));
    }
    static void DoAnchorPathToTargetPos(Engine::RectTransform* rect, Engine::Vector2 targetPos,
                                        Engine::Ease ease, float delayMove, float moveTime,
                                        Callback onFinish);
    // The same flight without the pop, growing or shrinking to the size on the way.
    static void DoAnchorPathToTargetPos2(Engine::RectTransform* rect, Engine::Vector2 targetPos,
                                         Engine::Vector2 size, Engine::Ease ease, float time,
                                         Callback onFinish);
    // A flight along an arc of five points in local space, on one side of the target or the other.
    static void DoLocalPathToTargetPos1(Engine::SceneObject* object, Engine::Vector3 targetLocalPos,
                                        Engine::Ease ease, Callback onFinish);
    static void DoLocalPathToTargetPos2(Engine::SceneObject* object, Engine::Vector3 targetLocalPos,
                                        Engine::Ease ease, Callback onFinish);
    // Scales by the factor and back, 0.2 s each way.
    static void DoScaleEffect(Engine::SceneObject* object, float scale, Callback onFinish);

private:
    static void DoLocalPath(Engine::SceneObject* object, Engine::Vector3 target, Engine::Ease ease,
                            float arcStart, float arcSweep, Callback onFinish);
    static void ScreenSlide(Engine::SceneObject* panel, bool horizontal, float from, float to, float duration,
                            Engine::Ease ease, bool backToCentre, Callback onFinish);
};

}  // namespace KavoFramWork
