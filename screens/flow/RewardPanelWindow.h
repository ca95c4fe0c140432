#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseWindow.h"
#include "screens/flow/BaseNewRewardItem.h"
#include "screens/flow/RewardNewWindownData.h"
#include "screens/flow/RewardPropComp.h"

namespace PelkoParade::UI {

// The older reward panels: a dimmed background, a title, one reward line per prop and claim
// buttons over prop counters of their own. The panel pops in; a claim fades it and flies one icon
// per gained unit into its counter (or a counter of the window below), then the window closes.
class RewardPanelWindow : public KavoFramWork::BaseWindow {
public:
    static constexpr float kEnterFade = 0.2f;
    static constexpr float kLinesGrowAt = 0.15f;
    static constexpr float kLinesShrinkAt = 0.3f;
    static constexpr float kEnterLength = 0.4f;
    static constexpr float kClaimFade = 0.2f;
    static constexpr float kLinePeakScale = 1.1f;
    static constexpr float kIconRise = 100.0f;

    const RewardNewWindownData* ViewData() const { return viewData.get(); }
    RewardPropComp* gemProp() const { return gem_prop.Get(); }
    RewardPropComp* hintProp() const { return hint_prop.Get(); }
    BaseNewRewardItem* gemLine() const { return gem_RewardItem.Get(); }
    BaseNewRewardItem* hintLine() const { return hint_RewardItem.Get(); }

protected:
    // Layer Top, no background mask.
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnDestroyWindow() override;

    // Where a unit of the prop flies to; outer is set when it is not this window's own counter.
    struct Target {
        Engine::RectTransform* rect = nullptr;
        bool outer = false;
    };
    virtual Target TargetOf(KestinGame::PropType type) const;

    // Listens to the shown counts and takes the show's gain as viewData.
    void BeginShow(const KavoFramWork::UIWindowContextPtr& showData);
    // Every counter hidden, each gained prop's shown count set to its start, and its own counter
    // shown where ownCounter says so.
    void ShowCounters(const std::function<bool(KestinGame::PropType)>& ownCounter);
    void SetPanelAlpha(float alpha);
    // The pop-in: the buttons take no clicks and the lines grow from nothing past their size.
    void PlayEnterPanel(const std::vector<Engine::Button*>& buttons,
                        const std::vector<Engine::RectTransform*>& lines, std::function<void()> onEnd);
    // Fades the panel and its title, then flies the gain in and closes; once a show.
    void Claim();
    // Flies one icon per gained unit, gems first, then fades the window and closes it.
    void PlayPropMoveAni();
    void ForgetViewData() { viewData = nullptr; }
    // The gain's last entry of the prop, or null.
    const PropRewardAniData* EntryOf(KestinGame::PropType type) const;

    Engine::Ref<Engine::CanvasGroup> canvasGroup_root;
    Engine::Ref<Engine::CanvasGroup> canvas_bg;
    Engine::Ref<Engine::CanvasGroup> canvas_enter;
    Engine::Ref<Engine::CanvasGroup> canvas_title;
    Engine::Ref<Engine::RectTransform> topPanel;
    Engine::Ref<RewardPropComp> gem_prop;
    Engine::Ref<RewardPropComp> hint_prop;
    Engine::Ref<BaseNewRewardItem> gem_RewardItem;
    Engine::Ref<BaseNewRewardItem> hint_RewardItem;
    std::shared_ptr<RewardNewWindownData> viewData;

private:
    RewardPropComp* CounterOf(KestinGame::PropType type) const;
    void RefreshCounter(KestinGame::PropType type);
    void InsertIcon(Engine::Sequence& master, KestinGame::PropType type, float start, bool playsSound);

    KavoFramWork::Subscription m_showCount;
    Engine::TweenRef<> m_Sequence;
    bool m_Claimed = false;
};

}  // namespace PelkoParade::UI
