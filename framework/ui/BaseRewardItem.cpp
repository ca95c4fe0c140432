/*
 * Animates and labels one reward line. OnInit looks up the parts that the other methods work on,
 * so it comes first unless they are already set. The move methods all end in the Vector2 overload,
 * and each animation made gets its finish action through Finish. A missing part does not hold up a
 * caller: the animation is skipped and its action runs at once.
 */
#include "framework/ui/BaseRewardItem.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "framework/core/tools/BaseExtensions.h"
#include "framework/ui/LocalizationAgent.h"

namespace KavoFramWork {

namespace {

constexpr float kShortestAnimation = 0.01f;

void RunNow(const BaseRewardItem::Finished& onFinished) {
    if (onFinished) {
        onFinished();
    }
}

}  // namespace

BaseRewardItem* BaseRewardItem::OnInit() {
    // Each lookup runs only for an empty reference, so parts already set win and OnInit can be
    // called again.
    if (!_cg) {
        _cg = GetComponent<Engine::CanvasGroup>();
    }
    if (!_rect) {
        // Gives null when the transform is not a RectTransform; moves and scales then skip
        // straight to their action.
        _rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    }
    if (!txt_main) {
        // Searches the whole subtree and takes the first match, unlike the effect lookup below,
        // which sees direct children only.
        for (Engine::Text* text : GetSceneObject()->GetComponentsInChildren<Engine::Text>(true)) {
            if (text->GetSceneObject()->GetName() == "txt_main") {
                txt_main = text;
                break;
            }
        }
    }
    if (!obj_effect) {
        for (std::size_t i = 0; i < GetSceneObject()->GetChildCount(); ++i) {
            if (GetSceneObject()->GetChild(i)->GetName() == "effect") {
                obj_effect = GetSceneObject()->GetChild(i);
                break;
            }
        }
    }
    return this;
}

Engine::TweenHandle BaseRewardItem::Finish(Engine::Tween& tween, Finished onFinished) {
    // The tween owns the action from here on. An empty one is fine, since RunNow tests it.
    tween.OnComplete([onFinished = std::move(onFinished)] { RunNow(onFinished); });
    return tween;
}

Engine::TweenHandle BaseRewardItem::DoAnchorPosAni(int mark, float seconds, Finished onFinished) {
    static constexpr Engine::Vector2 kPlaces[] = {{0, 230}, {-297, 0}, {297, 0}, {0, -281}};
    // The range test guards the table index: mark 2 reads (297, 0), while -1 and 4 fall back to
    // (0, 0).
    Engine::Vector2 target = mark >= 0 && mark < 4 ? kPlaces[mark] : Engine::Vector2{0, 0};
    return DoAnchorPosAni(target, seconds, std::move(onFinished));
}

Engine::TweenHandle BaseRewardItem::DoAnchorPosAni_Daily(int mark, float seconds, Finished onFinished) {
    Engine::Vector2 target = mark == 0   ? Engine::Vector2{-222, 0}
                             : mark == 1 ? Engine::Vector2{222, 0}
                                         : Engine::Vector2{0, 0};
    return DoAnchorPosAni(target, seconds, std::move(onFinished));
}

Engine::TweenHandle BaseRewardItem::DoAnchorPosAni(Engine::Vector2 target, float seconds,
                                                   Finished onFinished) {
    // At 0.005 s, for example, the action runs before this method returns, so it must not count on
    // the caller having stored the handle. The item is not moved to the target in this case.
    if (seconds < kShortestAnimation || !_rect) {
        RunNow(onFinished);
        return nullptr;
    }
    Engine::Tween& tween =
        Engine::UITweens::AnchorPos(_rect.Get(), target, seconds).SetEase(Engine::Ease::OutCubic);
    return Finish(tween, std::move(onFinished));
}

Engine::TweenHandle BaseRewardItem::DoLocalScaleAni(float value, float seconds, Finished onFinished) {
    if (seconds < kShortestAnimation || !_rect) {
        RunNow(onFinished);
        return nullptr;
    }
    // OutBack runs slightly past the end value before settling on it.
    Engine::Tween& tween = Engine::Tweens::Scale(_rect.Get(), value, seconds).SetEase(Engine::Ease::OutBack);
    return Finish(tween, std::move(onFinished));
}

Engine::TweenHandle BaseRewardItem::DoFadeAni(float value, float seconds, Finished onFinished) {
    // Fading needs the canvas group, not the rect, so an item without one can still move and
    // scale.
    if (seconds < kShortestAnimation || !_cg) {
        RunNow(onFinished);
        return nullptr;
    }
    Engine::Tween& tween = Engine::UITweens::Fade(_cg.Get(), value, seconds).SetEase(Engine::Ease::Linear);
    return Finish(tween, std::move(onFinished));
}

void BaseRewardItem::SetEffect(bool on) {
    if (Engine::SceneObject* effect = obj_effect.Get()) {
        effect->SetActive(on);
    }
}

void BaseRewardItem::SetOn() {
    GetSceneObject()->SetActive(true);
}

void BaseRewardItem::SetOff() {
    GetSceneObject()->SetActive(false);
}

void BaseRewardItem::Refresh(const RewardItemPair& pair) {
    bool hints = itemType == KestinGame::RewardItemType::NormalHints;
    // Needs the label, so a call before it has been found changes nothing.
    if ((!hints && itemType != KestinGame::RewardItemType::NormalGems) || !txt_main) {
        return;
    }
    std::string count = pair.count > 0 ? std::to_string(pair.count) : "?";
    // The text is localised with its placeholder still in it and the count goes in afterwards, so
    // one entry serves every count: 3 fills in "3", and 0 fills in "?".
    txt_main->SetText(
        BaseExtensions::Format(LocalizationAgent::GetText(hints ? "Hints x {0}" : "Gems x {0}"), {count}));
}

}  // namespace KavoFramWork
