#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "screens/flow/BaseNewRewardItem.h"
#include "screens/flow/RewardCounterWindow.h"

namespace PelkoParade::UI {

// The older reward panels: a dimmed background, a title, one reward line per prop and claim
// buttons over prop counters of their own. The panel pops in; a claim fades it and flies one icon
// per gained unit into its counter (or a counter of the window below), then the window closes.
class RewardPanelWindow : public RewardCounterWindow {
public:
    static constexpr float kEnterFade = 0.2f;
    static constexpr float kLinesGrowAt = 0.15f;
    static constexpr float kLinesShrinkAt = 0.3f;
    static constexpr float kEnterLength = 0.4f;
    static constexpr float kClaimFade = 0.2f;
    static constexpr float kLinePeakScale = 1.1f;
    static constexpr float kIconRise = 100.0f;

    BaseNewRewardItem* gemLine() const { return gem_RewardItem.Get(); }
    BaseNewRewardItem* hintLine() const { return hint_RewardItem.Get(); }

protected:
    void OnInit() override;
    void OnDestroyWindow() override;

    // Where a unit of the prop flies to; outer is set when it is not this window's own counter.
    struct Target {
        Engine::RectTransform* rect = nullptr;
        bool outer = false;
    };
    virtual Target TargetOf(KestinGame::PropType type) const;

    // The show's gain taken; claims are taken again.
    void BeginPanelShow(const KavoFramWork::UIWindowContextPtr& showData);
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

    Engine::Ref<Engine::CanvasGroup> canvas_bg;
    Engine::Ref<Engine::CanvasGroup> canvas_enter;
    Engine::Ref<Engine::CanvasGroup> canvas_title;
    Engine::Ref<BaseNewRewardItem> gem_RewardItem;
    Engine::Ref<BaseNewRewardItem> hint_RewardItem;

private:
    void InsertIcon(Engine::Sequence& master, KestinGame::PropType type, float start, bool playsSound);

    Engine::TweenRef<> m_Sequence;
    bool m_Claimed = false;
};

}  // namespace PelkoParade::UI
