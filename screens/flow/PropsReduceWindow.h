#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/events/PropChangedReason.h"
#include "framework/core/events/PropType.h"
#include "framework/ui/BaseWindow.h"
#include "screens/flow/PopBaseComponent.h"
#include "screens/flow/RewardNewWindownData.h"

namespace PelkoParade::UI {

// The spend window: right after props were spent, a counter in the top bar runs down from the
// old to the new count, waits a moment and then calls the spender back and closes. While shown
// it catches every touch below it.
class PropsReduceWindow final : public KavoFramWork::BaseWindow {
public:
    static constexpr float kIdleAfterCount = 0.2f;

    // Animates one spend; when the window is already counting, calls onfinish at once instead and
    // leaves the running count alone.
    static void PlayPropReduceAni(QD::PropChangedReason reason, KestinGame::PropType type, int start, int end,
                                  std::function<void()> onfinish, float delayDofinish);
    // Seconds one counter takes from start to end: 0.2 s plus 0.3 s per 1000 of change (at most 1000).
    static float CountSeconds(int start, int end);
    // Calls onfinish and hides.
    void HideView();

    PopBaseComponent* gemProp() const { return gem_prop.Get(); }
    PopBaseComponent* hintProp() const { return hint_prop.Get(); }

protected:
    // Layer Top with a transparent input mask.
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    // Adapts to the safe area once the window fills its layer.
    void OnInitEnd() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnAfterShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnAfterHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnDestroyWindow() override;

private:
    PopBaseComponent* CounterOf(KestinGame::PropType type) const;
    void Finish();

    Engine::Ref<Engine::RectTransform> topPanel;
    Engine::Ref<PopBaseComponent> gem_prop;
    Engine::Ref<PopBaseComponent> hint_prop;
    std::shared_ptr<RewardNewWindownData> viewData;
    std::function<void()> onfinish;
    float delayDofinish = 0.0f;
    Engine::TweenRef<> m_Sequence;
};

}  // namespace PelkoParade::UI
