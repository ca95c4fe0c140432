#include "framework/ui/UIAnimationHelper.h"

#include <fmt/format.h>

#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "framework/core/tools/BaseExtensions.h"
#include "framework/ui/TweenRecipe.h"

namespace KavoFramWork {

namespace {

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

bool UIAnimationHelper::CheckArguments(const char* operation, const Engine::Graphic* mask,
                                       const Engine::RectTransform* runRoot, const Callback& onComplete) {
    if (mask != nullptr && runRoot != nullptr && onComplete) {
        return true;
    }
    Engine::Log::Error(fmt::format("{0} 参数错误 {1} {2} {3}", operation, Flag(mask != nullptr),
                                   Flag(runRoot != nullptr), Flag(static_cast<bool>(onComplete))));
    // A window that waits for the completion would otherwise stay locked.
    TweenRecipe::Call(onComplete);
    return false;
}

void UIAnimationHelper::DoAni_WindowRunUp(Engine::RectTransform* closeIcon, Engine::CanvasGroup* group,
                                          Engine::Graphic* mask, Engine::RectTransform* runRoot,
                                          float beginHeight, Callback onComplete) {
    if (!CheckArguments("DoAni_WindowRunUp", mask, runRoot, onComplete)) {
        return;
    }
    const float maskAlpha = BaseExtensions::GetAlpha(mask);
    BaseExtensions::SetAlpha(mask, 0.0f);
    BaseExtensions::SetAnchoredPositionY(runRoot, beginHeight - runRoot->GetRect().height);
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    TweenRecipe::InsertFade(sequence, 0.0f, mask, maskAlpha, 0.5f);
    sequence.Insert(0.0f, Engine::UITweens::AnchorPosY(runRoot, 0.0f, 0.5f).SetEase(Engine::Ease::OutCubic));
    if (group != nullptr) {
        group->SetAlpha(0.0f);
        sequence.Insert(0.0f, Engine::UITweens::Fade(group, 1.0f, 0.25f));
    }
    if (closeIcon != nullptr) {
        closeIcon->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
        sequence.Insert(0.0f, Engine::Tweens::LocalRotate(closeIcon, {0.0f, 0.0f, 0.0f}, 0.5f));
    }
    sequence.OnComplete(std::move(onComplete));
}

void UIAnimationHelper::DoAni_WindowRunDown(Engine::RectTransform* closeIcon, Engine::CanvasGroup* group,
                                            Engine::Graphic* mask, Engine::RectTransform* runRoot,
                                            float beginHeight, Callback onComplete) {
    if (!CheckArguments("DoAni_WindowRunDown", mask, runRoot, onComplete)) {
        return;
    }
    const float maskAlpha = BaseExtensions::GetAlpha(mask);
    const float bottom = beginHeight - runRoot->GetRect().height;
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    TweenRecipe::InsertFade(sequence, 0.0f, mask, 0.0f, 0.45f, Engine::Ease::OutQuart);
    sequence.Insert(0.0f,
                    Engine::UITweens::AnchorPosY(runRoot, bottom, 0.45f).SetEase(Engine::Ease::OutCubic));
    if (group != nullptr) {
        sequence.Insert(0.0f, Engine::UITweens::Fade(group, 0.0f, 0.45f).SetEase(Engine::Ease::OutCubic));
    }
    if (closeIcon != nullptr) {
        sequence.Insert(0.0f, Engine::Tweens::LocalRotate(closeIcon, {0.0f, 0.0f, 180.0f}, 0.45f));
    }
    Engine::Ref<Engine::Graphic> maskRef(mask);
    sequence.OnComplete([maskRef, maskAlpha, onComplete] {
        onComplete();
        BaseExtensions::SetAlpha(maskRef.Get(), maskAlpha);
    });
}

void UIAnimationHelper::DoAni_WindowRunUp(Engine::Graphic* mask, Engine::RectTransform* runRoot,
                                          Callback onComplete) {
    if (!CheckArguments("DoAni_WindowRunUp", mask, runRoot, onComplete)) {
        return;
    }
    Ani_WindowRunUp_OnlyReset(mask, runRoot);
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    TweenRecipe::InsertFade(sequence, 0.0f, mask, 0.8f, 0.2f);
    sequence.Insert(0.0f, Engine::UITweens::AnchorPosY(runRoot, 0.0f, 0.2f));
    sequence.OnComplete(std::move(onComplete));
}

void UIAnimationHelper::Ani_WindowRunUp_OnlyReset(Engine::Graphic* mask, Engine::RectTransform* runRoot) {
    if (mask == nullptr || runRoot == nullptr) {
        Engine::Log::Error(fmt::format("DoAni_WindowRunUp 参数错误 {0} {1}", Flag(mask != nullptr),
                                       Flag(runRoot != nullptr)));
        return;
    }
    BaseExtensions::SetAlpha(mask, 0.0f);
    BaseExtensions::SetAnchoredPositionY(runRoot, -runRoot->GetRect().height);
}

}  // namespace KavoFramWork
