#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/RewardItemPair.h"

namespace KavoFramWork {

// A reward line (gems or hints with a count) with ready-made move, scale and fade animations.
// Each animation calls its action when it ends; one shorter than 0.01 s (or without the part it
// moves) is not made: the action runs at once and the answer is null.
class BaseRewardItem final : public Engine::Behaviour {
public:
    using Finished = std::function<void()>;

    KestinGame::RewardItemType itemType = KestinGame::RewardItemType::NormalGems;

    // Fills what the template left empty: canvas group, rect, the "txt_main" label below and the
    // direct child "effect".
    BaseRewardItem* OnInit();
    Engine::CanvasGroup* Cg() const { return _cg.Get(); }
    Engine::RectTransform* Rect() const { return _rect.Get(); }
    Engine::Text* MainText() const { return txt_main.Get(); }

    // To the fixed place of the mark: 0 (0, 230), 1 (-297, 0), 2 (297, 0), 3 (0, -281), else (0, 0).
    Engine::TweenHandle DoAnchorPosAni(int mark, float seconds, Finished onFinished);
    // The daily places: 0 (-222, 0), 1 (222, 0), else (0, 0).
    Engine::TweenHandle DoAnchorPosAni_Daily(int mark, float seconds, Finished onFinished);
    Engine::TweenHandle DoAnchorPosAni(Engine::Vector2 target, float seconds, Finished onFinished);
    Engine::TweenHandle DoLocalScaleAni(float value, float seconds, Finished onFinished);
    Engine::TweenHandle DoFadeAni(float value, float seconds, Finished onFinished);

    void SetEffectOn() { SetEffect(true); }
    void SetEffectOff() { SetEffect(false); }
    void SetOn();
    void SetOff();
    // Gems and hints items show "Gems x {0}" or "Hints x {0}" (localised) with the count, or "?"
    // for a count of 0 or less; other items are left alone.
    void Refresh(const RewardItemPair& pair);

private:
    void SetEffect(bool on);
    static Engine::TweenHandle Finish(Engine::Tween& tween, Finished onFinished);

    Engine::Ref<Engine::CanvasGroup> _cg;
    Engine::Ref<Engine::RectTransform> _rect;
    Engine::Ref<Engine::Text> txt_main;
    Engine::Ref<Engine::SceneObject> obj_effect;
};

}  // namespace KavoFramWork
