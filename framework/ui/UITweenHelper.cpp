/*
 * Builds the timed sequences that open and close popups, slide panels over the canvas, fly
 * elements to a target and pulse them. A typical method reads the element's resting values, puts
 * it in its starting state and inserts tweens at fixed times into a new sequence, whose completion
 * runs the caller's callback. Those values come from the live element, so no earlier tween should
 * still be running on it. The closing methods restore them at the end, ready for the next opening.
 * With a null element the callback runs at once, so a caller waiting for it is not left hanging.
 */
#include "framework/ui/UITweenHelper.h"

#include <cmath>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "framework/core/tools/BaseExtensions.h"
#include "framework/ui/TweenRecipe.h"

namespace KavoFramWork {

using Engine::Ease;
using Engine::Vector2;
using Engine::Vector3;

void UITweenHelper::PopupOpen(Engine::CanvasGroup* group, Engine::Graphic* mask, Callback onComplete) {
    if (group == nullptr) {
        TweenRecipe::Call(onComplete);
        return;
    }
    // Read before both are set to 0, because they are where the fades end: a group at 1 and a mask
    // at 0.6 start from 0 and are back at 1 and 0.6 after half a second.
    const float groupAlpha = group->GetAlpha();
    const float maskAlpha = BaseExtensions::GetAlpha(mask);
    group->SetAlpha(0.0f);
    BaseExtensions::SetAlpha(mask, 0.0f);
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    sequence.Insert(0.0f, Engine::UITweens::Fade(group, groupAlpha, 0.5f).SetEase(Ease::OutCubic));
    TweenRecipe::InsertFade(sequence, 0.0f, mask, maskAlpha, 0.5f, Ease::OutCubic);
    // Unscaled time lets the popup open even while the game's time scale is 0.
    sequence.SetUnscaledTime(true);
    sequence.OnComplete(std::move(onComplete));
}

void UITweenHelper::PopupClose(Engine::CanvasGroup* group, Engine::Graphic* mask, Callback onComplete) {
    if (group == nullptr) {
        TweenRecipe::Call(onComplete);
        return;
    }
    // Kept for the callback below. PopupOpen takes the current alphas as its goal, so if they
    // stayed at 0 the next opening would fade from 0 to 0.
    const float groupAlpha = group->GetAlpha();
    const float maskAlpha = BaseExtensions::GetAlpha(mask);
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    sequence.Insert(0.0f, Engine::UITweens::Fade(group, 0.0f, 0.5f).SetEase(Ease::InCubic));
    TweenRecipe::InsertFade(sequence, 0.0f, mask, 0.0f, 0.5f, Ease::InCubic);
    sequence.SetUnscaledTime(true);
    // The group and the mask can be destroyed during the half second, so the callback holds
    // references that can be tested instead of raw pointers.
    Engine::Ref<Engine::CanvasGroup> groupRef(group);
    Engine::Ref<Engine::Graphic> maskRef(mask);
    sequence.OnComplete([groupRef, maskRef, groupAlpha, maskAlpha, onComplete] {
        // The alphas are back before the caller's callback runs. Nothing here deactivates the
        // group, so it shows again unless that callback hides it.
        if (groupRef) {
            groupRef->SetAlpha(groupAlpha);
        }
        BaseExtensions::SetAlpha(maskRef.Get(), maskAlpha);
        TweenRecipe::Call(onComplete);
    });
}

void UITweenHelper::PopupOpen2(Engine::SceneObject* panel, Engine::Graphic* mask, Callback onComplete) {
    if (panel == nullptr) {
        TweenRecipe::Call(onComplete);
        return;
    }
    // Activated first, since PopupClose2 leaves the panel inactive.
    panel->SetActive(true);
    Engine::Transform* transform = panel->GetTransform();
    const Vector3 scale = transform->GetLocalScale();
    // Overshoot by a fixed amount, not a factor. A panel resting at scale 1 starts at 0.5, grows
    // to 1.1 in 0.3 seconds and settles at 1 in another 0.2. The starting 0.5 is the same for
    // every resting scale.
    const Vector3 swollen{scale.x + 0.1f, scale.y + 0.1f, scale.z};
    transform->SetLocalScale({0.5f, 0.5f, 1.0f});
    const float maskAlpha = BaseExtensions::GetAlpha(mask);
    BaseExtensions::SetAlpha(mask, 0.0f);
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    sequence.Insert(0.0f, Engine::Tweens::Scale(transform, swollen, 0.3f));
    sequence.Insert(0.3f, Engine::Tweens::Scale(transform, scale, 0.2f));
    TweenRecipe::InsertFade(sequence, 0.0f, mask, maskAlpha, 0.3f);
    sequence.SetEase(Ease::InOutSine);
    sequence.SetUnscaledTime(true);
    sequence.OnComplete(std::move(onComplete));
}

void UITweenHelper::PopupClose2(Engine::SceneObject* panel, Engine::Graphic* mask, Callback onComplete) {
    if (panel == nullptr) {
        TweenRecipe::Call(onComplete);
        return;
    }
    Engine::Transform* transform = panel->GetTransform();
    // Saved because the sequence shrinks the panel to nothing. A panel at scale 1 swells to 1.1 in
    // 0.2 seconds, then shrinks to 0 in 0.3, with z going to 1 rather than 0.
    const Vector3 scale = transform->GetLocalScale();
    const Vector3 swollen{scale.x + 0.1f, scale.y + 0.1f, scale.z};
    const float maskAlpha = BaseExtensions::GetAlpha(mask);
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    sequence.Insert(0.0f, Engine::Tweens::Scale(transform, swollen, 0.2f));
    sequence.Insert(0.2f, Engine::Tweens::Scale(transform, Vector3{0.0f, 0.0f, 1.0f}, 0.3f));
    // Starts a little late but ends together with the shrinking: 0.08 + 0.42 = 0.5 = 0.2 + 0.3.
    TweenRecipe::InsertFade(sequence, 0.08f, mask, 0.0f, 0.42f);
    sequence.SetEase(Ease::InOutSine);
    sequence.SetUnscaledTime(true);
    Engine::Ref<Engine::SceneObject> panelRef(panel);
    Engine::Ref<Engine::Graphic> maskRef(mask);
    sequence.OnComplete([panelRef, maskRef, scale, maskAlpha, onComplete] {
        if (panelRef) {
            // Hidden before the scale is restored, so the full-size panel does not reappear. The
            // restored scale matters to PopupOpen2, which takes it as the resting size: left at 0,
            // the panel would only grow to 0.1 and vanish again.
            panelRef->SetActive(false);
            panelRef->GetTransform()->SetLocalScale(scale);
        }
        BaseExtensions::SetAlpha(maskRef.Get(), maskAlpha);
        TweenRecipe::Call(onComplete);
    });
}

void UITweenHelper::ScreenRightToCenter(Engine::SceneObject* panel, Engine::Graphic* mask,
                                        Callback onFinish) {
    if (panel == nullptr) {
        TweenRecipe::Call(onFinish);
        return;
    }
    Engine::Transform* transform = panel->GetTransform();
    // Starts one canvas width to the right: on a canvas 1000 wide the panel jumps to x 1000 and
    // slides to 0 in half a second. It ends at x 0 whatever its x was before; y stays as it is.
    BaseExtensions::ChangeLocalPositionX(transform, TweenRecipe::CanvasSize().x);
    const float maskAlpha = BaseExtensions::GetAlpha(mask);
    BaseExtensions::SetAlpha(mask, 0.0f);
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    sequence.Insert(0.0f, Engine::Tweens::LocalMoveX(transform, 0.0f, 0.5f).SetEase(Ease::OutQuart));
    TweenRecipe::InsertFade(sequence, 0.0f, mask, maskAlpha, 0.3f);
    sequence.OnComplete(std::move(onFinish));
}

void UITweenHelper::ScreenCenterToRight(Engine::SceneObject* panel, Engine::Graphic* mask,
                                        Callback onFinish) {
    if (panel == nullptr) {
        TweenRecipe::Call(onFinish);
        return;
    }
    Engine::Transform* transform = panel->GetTransform();
    // The slide out starts from the centre even if the panel stood elsewhere.
    BaseExtensions::ChangeLocalPositionX(transform, 0.0f);
    const float maskAlpha = BaseExtensions::GetAlpha(mask);
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    sequence.Insert(
        0.0f,
        Engine::Tweens::LocalMoveX(transform, TweenRecipe::CanvasSize().x, 0.5f).SetEase(Ease::OutQuart));
    TweenRecipe::InsertFade(sequence, 0.0f, mask, 0.0f, 0.3f);
    Engine::Ref<Engine::Transform> ref(transform);
    Engine::Ref<Engine::Graphic> maskRef(mask);
    sequence.OnComplete([ref, maskRef, maskAlpha, onFinish] {
        // The callback comes first, unlike in PopupClose, so it can hide the panel while that is
        // still off to the side. Afterwards the panel returns to x 0 and the mask to its alpha,
        // and a panel left active shows in the centre again.
        TweenRecipe::Call(onFinish);
        BaseExtensions::ChangeLocalPositionX(ref.Get(), 0.0f);
        BaseExtensions::SetAlpha(maskRef.Get(), maskAlpha);
    });
}

void UITweenHelper::ScreenLeftToCenter(Engine::SceneObject* panel, Callback onFinish) {
    // Enters from one canvas width to the left. No ease is given, so the move keeps the one its
    // tween was created with.
    ScreenSlide(panel, true, -TweenRecipe::CanvasSize().x, 0.0f, 0.3f, Ease::Unset, false,
                std::move(onFinish));
}

void UITweenHelper::ScreenCenterToLeft(Engine::SceneObject* panel, Callback onFinish) {
    // The panel is put back to x 0 after the callback, which should therefore hide it if it is to
    // stay out of view.
    ScreenSlide(panel, true, 0.0f, -TweenRecipe::CanvasSize().x, 0.3f, Ease::OutQuart, true,
                std::move(onFinish));
}

void UITweenHelper::ScreenBottomToCenter(Engine::SceneObject* panel, Callback onFinish) {
    // Negative y is below the centre, so on a canvas 600 high the panel rises from -600 to 0.
    ScreenSlide(panel, false, -TweenRecipe::CanvasSize().y, 0.0f, 0.3f, Ease::OutQuart, false,
                std::move(onFinish));
}

void UITweenHelper::ScreenCenterToBottom(Engine::SceneObject* panel, Callback onFinish) {
    ScreenSlide(panel, false, 0.0f, -TweenRecipe::CanvasSize().y, 0.3f, Ease::OutQuart, true,
                std::move(onFinish));
}

// Shared by the left and bottom slides. It moves one local axis from one value to the other and
// leaves the other axis alone. With backToCentre, used by the two slides that leave the screen,
// the panel returns to 0 on that axis once the callback has run.
void UITweenHelper::ScreenSlide(Engine::SceneObject* panel, bool horizontal, float from, float to,
                                float duration, Ease ease, bool backToCentre, Callback onFinish) {
    if (panel == nullptr) {
        TweenRecipe::Call(onFinish);
        return;
    }
    Engine::Transform* transform = panel->GetTransform();
    // Captures only the flag, so the completion callback can keep its own copy after this method
    // has returned.
    auto place = [horizontal](Engine::Transform* t, float value) {
        if (horizontal) {
            BaseExtensions::ChangeLocalPositionX(t, value);
        } else {
            BaseExtensions::ChangeLocalPositionY(t, value);
        }
    };
    place(transform, from);
    // The cast gives both branches the common type Tween&, so the ease below is set on the very
    // tween that goes into the sequence.
    Engine::Tween& move =
        horizontal ? static_cast<Engine::Tween&>(Engine::Tweens::LocalMoveX(transform, to, duration))
                   : Engine::Tweens::LocalMoveY(transform, to, duration);
    if (ease != Ease::Unset) {
        move.SetEase(ease);
    }
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    sequence.Insert(0.0f, move);
    Engine::Ref<Engine::Transform> ref(transform);
    sequence.OnComplete([ref, place, backToCentre, onFinish] {
        TweenRecipe::Call(onFinish);
        if (backToCentre) {
            place(ref.Get(), 0.0f);
        }
    });
}

// Raises the content by its own height while the mask fades in. With recordParamete the present y
// and mask alpha are the end values; without it the content ends at y 0 and the mask at 0.8,
// whatever they were before.
void UITweenHelper::PopViewMoveUp(Engine::RectTransform* content, Engine::Graphic* mask, Callback onComplete,
                                  bool recordParamete) {
    if (content == nullptr) {
        TweenRecipe::Call(onComplete);
        return;
    }
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    if (mask != nullptr) {
        const float maskAlpha = BaseExtensions::GetAlpha(mask);
        BaseExtensions::SetAlpha(mask, 0.0f);
        TweenRecipe::InsertFade(sequence, 0.0f, mask, recordParamete ? maskAlpha : 0.8f, 0.5f);
    }
    const float height = content->GetRect().height;
    const float end = recordParamete ? content->GetAnchoredPosition().y : 0.0f;
    // With a height of 600 and a recorded y of 100, the content starts at -500 and rises to 100;
    // without recording it runs from -600 to 0.
    BaseExtensions::SetAnchoredPositionY(content, end - height);
    sequence.Insert(0.0f, Engine::UITweens::AnchorPosY(content, end, 0.5f).SetEase(Ease::OutCubic));
    sequence.OnComplete(std::move(onComplete));
}

void UITweenHelper::PopViewMoveDown(Engine::RectTransform* content, Engine::Graphic* mask,
                                    Callback onComplete) {
    if (content == nullptr) {
        TweenRecipe::Call(onComplete);
        return;
    }
    const float maskAlpha = BaseExtensions::GetAlpha(mask);
    // Remembered so that the callback can undo the move: content at y 100 with a height of 600
    // sinks to -500 and is then set back to 100, where PopViewMoveUp can record it again.
    const float y = content->GetAnchoredPosition().y;
    const float height = content->GetRect().height;
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    TweenRecipe::InsertFade(sequence, 0.0f, mask, 0.0f, 0.4f);
    sequence.Insert(0.0f, Engine::UITweens::AnchorPosY(content, y - height, 0.4f).SetEase(Ease::InSine));
    Engine::Ref<Engine::RectTransform> ref(content);
    Engine::Ref<Engine::Graphic> maskRef(mask);
    sequence.OnComplete([ref, maskRef, maskAlpha, y, onComplete] {
        // Mask and content are restored before the caller's callback, which therefore finds the
        // content back in its place and has to hide it if it should stay closed.
        BaseExtensions::SetAlpha(maskRef.Get(), maskAlpha);
        BaseExtensions::SetAnchoredPositionY(ref.Get(), y);
        TweenRecipe::Call(onComplete);
    });
}

// Pops the element up from half its scale, waits, flies it to the target and adds a landing step.
// With a delayMove of 0.3 and a moveTime of 0.5 the growth takes 0.2 seconds, the flight starts at
// 0.5 and the landing at 1.0.
void UITweenHelper::DoAnchorPathToTargetPos(Engine::RectTransform* rect, Vector2 targetPos, Ease ease,
                                            float delayMove, float moveTime, Callback onFinish) {
    if (rect == nullptr) {
        TweenRecipe::Call(onFinish);
        return;
    }
    // Read before the halving, since both the growth and the landing need the full scale.
    const Vector3 scale = rect->GetLocalScale();
    rect->SetLocalScale(scale * 0.5f);
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    sequence.Insert(0.0f, Engine::Tweens::Scale(rect, scale, 0.2f));
    sequence.Insert(delayMove + 0.2f, TweenRecipe::AnchorFlight(rect, targetPos, moveTime).SetEase(ease));
    TweenRecipe::InsertLanding(sequence, delayMove + 0.2f + moveTime, rect->GetSceneObject(), scale, 0.1f);
    sequence.OnComplete(std::move(onFinish));
}

// Flies at once, without the initial growth, and changes the element's size during the same span,
// so position and size arrive together. The landing step follows when that time is up.
void UITweenHelper::DoAnchorPathToTargetPos2(Engine::RectTransform* rect, Vector2 targetPos, Vector2 size,
                                             Ease ease, float time, Callback onFinish) {
    if (rect == nullptr) {
        TweenRecipe::Call(onFinish);
        return;
    }
    const Vector3 scale = rect->GetLocalScale();
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    sequence.Insert(0.0f, TweenRecipe::AnchorFlight(rect, targetPos, time).SetEase(ease));
    sequence.Insert(0.0f, Engine::UITweens::SizeDelta(rect, size, time));
    TweenRecipe::InsertLanding(sequence, time, rect->GetSceneObject(), scale, 0.1f);
    sequence.OnComplete(std::move(onFinish));
}

// For a target to the right of the start: at 180 degrees the arc's circle passes through the start
// point, and the sweep of 90 curves below it towards the target.
void UITweenHelper::DoLocalPathToTargetPos1(Engine::SceneObject* object, Vector3 targetLocalPos, Ease ease,
                                            Callback onFinish) {
    DoLocalPath(object, targetLocalPos, ease, 180.0f, 90.0f, std::move(onFinish));
}

// The mirrored arc, for a target to the left: the circle meets the start point at 360 degrees and
// the negative sweep again leads below it.
void UITweenHelper::DoLocalPathToTargetPos2(Engine::SceneObject* object, Vector3 targetLocalPos, Ease ease,
                                            Callback onFinish) {
    DoLocalPath(object, targetLocalPos, ease, 360.0f, -90.0f, std::move(onFinish));
}

void UITweenHelper::DoLocalPath(Engine::SceneObject* object, Vector3 target, Ease ease, float arcStart,
                                float arcSweep, Callback onFinish) {
    if (object == nullptr) {
        TweenRecipe::Call(onFinish);
        return;
    }
    Engine::Transform* transform = object->GetTransform();
    const Vector3 start = transform->GetLocalPosition();
    // Only the horizontal gap counts. It is the radius of a circle centred at the target's x and
    // the start's y. With a gap of 0 the arc points fall on one vertical line, 10, 20 and 30 below
    // the start.
    const float distance = std::abs(target.x - start.x);
    // The start is where the path begins; three arc points lead to the target.
    std::vector<Vector3> points;
    // Dividing by 5 places the points at 20, 40 and 60 percent of the sweep; the target itself
    // closes the path. From (0, 0) to (100, 50) with a start of 180 and a sweep of 90, the angles
    // are 198, 216 and 234 degrees. The first point is near (5, -41) and the third near (41,
    // -111), each lowered by a further 10.
    for (int i = 1; i <= 3; ++i) {
        const float theta = ((static_cast<float>(i) / 5.0f) * arcSweep + arcStart) / 360.0f * 2.0f * 3.14f;
        points.push_back({target.x + distance * std::cos(theta),
                          start.y + distance * std::sin(theta) - 10.0f * static_cast<float>(i), start.z});
    }
    points.push_back(target);
    // The full scale is taken before the halving, as the goal of the growth and for the landing
    // step.
    const Vector3 scale = transform->GetLocalScale();
    transform->SetLocalScale(scale * 0.5f);
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    sequence.Insert(0.0f, Engine::Tweens::Scale(transform, scale, 0.2f));
    // The flight waits for the growth to finish, then runs the points in 0.8 seconds and ends at
    // 1.0.
    sequence.Insert(
        0.2f,
        Engine::Tweens::Path(transform, points, 0.8f, Engine::PathType::Linear, true, 10).SetEase(ease));
    TweenRecipe::InsertLanding(sequence, 0.5f, object, scale, 0.3f);
    sequence.OnComplete(std::move(onFinish));
}

// A pulse of 0.4 seconds. The factor multiplies all three axes of the present scale, so an object
// at 2 with a factor of 1.2 goes to 2.4 and back to 2; a factor below 1 makes it dip instead.
void UITweenHelper::DoScaleEffect(Engine::SceneObject* object, float scale, Callback onFinish) {
    if (object == nullptr) {
        TweenRecipe::Call(onFinish);
        return;
    }
    Engine::Transform* transform = object->GetTransform();
    const Vector3 original = transform->GetLocalScale();
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    sequence.Insert(0.0f, Engine::Tweens::Scale(transform, original * scale, 0.2f));
    sequence.Insert(0.2f, Engine::Tweens::Scale(transform, original, 0.2f));
    sequence.OnComplete(std::move(onFinish));
}

}  // namespace KavoFramWork
