#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseWindow.h"
#include "screens/flow/RewardNewWindownData.h"
#include "screens/flow/RewardPropComp.h"

namespace PelkoParade::UI {

// A reward window with prop counters of its own in its top bar ("TopPanel/Gems",
// "TopPanel/Hints") that show the shown counts while it is shown; its gain is the show's data.
// Layer Top, no background mask.
class RewardCounterWindow : public KavoFramWork::BaseWindow {
public:
    const RewardNewWindownData* ViewData() const { return viewData.get(); }
    RewardPropComp* gemProp() const { return gem_prop.Get(); }
    RewardPropComp* hintProp() const { return hint_prop.Get(); }

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) override;

    // The root's fade group, the top bar and its counters.
    void BindCounters();
    // Listens to the shown counts and takes the show's gain as viewData.
    void BeginShow(const KavoFramWork::UIWindowContextPtr& showData);
    // Every counter hidden, each gained prop's shown count set to its start, and its own counter
    // shown where ownCounter says so.
    void ShowCounters(const std::function<bool(KestinGame::PropType)>& ownCounter);
    RewardPropComp* CounterOf(KestinGame::PropType type) const;
    // The point of one transform's local space in another's.
    static Engine::Vector3 Into(const Engine::Transform& from, const Engine::Transform& to,
                                Engine::Vector3 point);

    Engine::Ref<Engine::CanvasGroup> canvasGroup_root;
    Engine::Ref<Engine::RectTransform> topPanel;
    Engine::Ref<RewardPropComp> gem_prop;
    Engine::Ref<RewardPropComp> hint_prop;
    std::shared_ptr<RewardNewWindownData> viewData;

private:
    void RefreshCounter(KestinGame::PropType type);

    KavoFramWork::Subscription m_showCount;
};

}  // namespace PelkoParade::UI
