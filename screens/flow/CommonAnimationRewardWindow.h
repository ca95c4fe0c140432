#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseWindow.h"
#include "screens/flow/RewardFlySchedule.h"
#include "screens/flow/RewardNewWindownData.h"
#include "screens/flow/RewardPropComp.h"

namespace PelkoParade::UI {

// The gain fly-in: one icon per gained unit flies into the prop counter in the top bar, which
// counts up unit by unit as the icons land; the window fades out and closes after the last one.
class CommonAnimationRewardWindow final : public KavoFramWork::BaseWindow {
public:
    static constexpr int kQueuePriority = 2000;
    static constexpr const char* kCollectSound = "UI_gems collect";
    static constexpr float kIconRise = 100.0f;

    // Queues the window on the popup queue of the current scene with the gain as its data.
    static void Queue(RewardNewWindownData data);

    const RewardNewWindownData* ViewData() const { return viewData.get(); }
    RewardPropComp* gemProp() const { return gem_prop.Get(); }
    RewardPropComp* hintProp() const { return hint_prop.Get(); }

protected:
    // Layer Top, no background mask.
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnInitEnd() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnAfterShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnAfterHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnDestroyWindow() override;

private:
    RewardPropComp* CounterOf(KestinGame::PropType type) const;
    void RefreshCounter(KestinGame::PropType type);
    void PlayFly();
    void InsertIcon(Engine::Sequence& master, const RewardFlySchedule::Icon& icon);

    Engine::Ref<Engine::CanvasGroup> canvasGroup_root;
    Engine::Ref<Engine::RectTransform> topPanel;
    Engine::Ref<RewardPropComp> gem_prop;
    Engine::Ref<RewardPropComp> hint_prop;
    Engine::Ref<Engine::RectTransform> AAAA;
    std::shared_ptr<RewardNewWindownData> viewData;
    KavoFramWork::Subscription m_showCount;
    Engine::TweenRef<> m_Sequence;
};

}  // namespace PelkoParade::UI
