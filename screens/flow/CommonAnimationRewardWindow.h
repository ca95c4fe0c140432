#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "screens/flow/RewardCounterWindow.h"
#include "screens/flow/RewardFlySchedule.h"
#include "screens/flow/RewardNewWindownData.h"
#include "screens/flow/RewardPropComp.h"

namespace PelkoParade::UI {

// The gain fly-in: one icon per gained unit flies into the prop counter in the top bar, which
// counts up unit by unit as the icons land; the window fades out and closes after the last one.
class CommonAnimationRewardWindow final : public RewardCounterWindow {
public:
    static constexpr int kQueuePriority = 2000;
    static constexpr const char* kCollectSound = "UI_gems collect";
    static constexpr float kIconRise = 100.0f;

    // Queues the window on the popup queue of the current scene with the gain as its data.
    static void Queue(RewardNewWindownData data);

protected:
    void OnInit() override;
    void OnInitEnd() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnAfterShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnAfterHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnDestroyWindow() override;

private:
    void PlayFly();
    void InsertIcon(Engine::Sequence& master, const RewardFlySchedule::Icon& icon);

    Engine::Ref<Engine::RectTransform> AAAA;
    Engine::TweenRef<> m_Sequence;
};

}  // namespace PelkoParade::UI
