#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/PointerEventData.h"
#include "framework/ui/ScrollView.h"
#include "screens/gallery/PullRefreshSetting.h"

namespace PelkoParade::UI {

// The companion of a recycling list on the same object that turns the end of a drag into a
// refresh: a pull past the top (pull-down), a pull past the end (pull-up) or a release near the
// end (tail); the mouse wheel scrolling towards the end near it is the tail's too. An accepted pull puts the
// list into a waiting state (scrolling off, the content resting at its elastic place, the tip shown) until
// the owner finishes the refresh; an accepted tail trigger starts a cool-down. A disabled companion ignores
// drags and does not step.
class PullRefresh final : public Engine::Behaviour {
public:
    enum class Status {
        None = 0,
        TriggerPullDown = 1,
        TriggerPullUp = 2,
        WaitPullDownRefresh = 3,
        WaitPullUpRefresh = 4,
    };
    static constexpr float kElasticSeconds = 0.2f;

    PullRefreshSetting pullDownSetting;
    PullRefreshSetting pullUpSetting;
    LimitRefreshSetting tailRefreshSetting;

    // Once: finds the list on the same object, resets and hears the list's drag ends.
    void Init();
    void SetPullDownAction(std::function<bool()> handler) {
        pullDownSetting.triggerHandler = std::move(handler);
    }
    void SetPullUpAction(std::function<bool()> handler) { pullUpSetting.triggerHandler = std::move(handler); }
    void SetTailRefreshAction(std::function<bool()> handler) {
        tailRefreshSetting.triggerHandler = std::move(handler);
    }
    // Both the pull-up and the tail trigger run the page load and answer false, so that the list
    // neither waits in its pulled position nor cools down.
    void SetPageLoadAction(std::function<void()> load) {
        auto trigger = [load = std::move(load)] {
            load();
            return false;
        };
        SetPullUpAction(trigger);
        SetTailRefreshAction(trigger);
    }
    // Scrolling on again and back to None.
    void FinishRefresh();
    // The same, and content pulled below its top put back at 0.
    void ForceFinish();
    bool IsWaitPullDownRefresh() const { return m_status == Status::WaitPullDownRefresh; }
    bool IsWaitPullUpRefresh() const { return m_status == Status::WaitPullUpRefresh; }
    Status status() const { return m_status; }
    bool IsCoolingDownTail() const { return m_isCoolingDown_tailRefresh; }
    // The drag end of the list: the finger's press and current screen positions decide.
    void OnTouchScrollEnd(const Engine::PointerEventData& eventData);
    // A wheel turn that scrolled the list: one towards the user near the end is the tail's.
    void OnWheelScrolled(const Engine::PointerEventData& eventData);

protected:
    void Start() override { Init(); }
    // Runs the handler of a triggered pull.
    void Update() override;

private:
    void __Reset();
    bool CheckPullDown();
    bool CheckPullUp();
    void CheckTail();
    void BeginWait(Status waitStatus, const PullRefreshSetting& setting, float targetY);
    float ContentY() const;
    float ContentHeight() const;
    float ViewportHeight() const;
    static void ShowTip(const PullRefreshSetting& setting, bool show);
    Engine::Routine CoolDown(float interval);

    Status m_status = Status::None;
    Engine::Ref<KavoFramWork::ScrollView> scrollRect;
    Engine::TweenHandle m_tweener;
    bool m_isCoolingDown_tailRefresh = false;
    Engine::RoutineHandle m_coolDown;
    bool isInit = false;
};

// Registers the template component "PullRefresh": "pullDown" and "pullUp" ({"enable", "height",
// "elasticHeight", "tip": node path}) and "tail" ({"enable", "height", "interval"}).
void RegisterPullRefresh();

}  // namespace PelkoParade::UI
