/*
 * Provides the counter handling that derived reward windows call in steps: BindCounters first,
 * BeginShow for each show, then ShowCounters, which depends on the viewData that BeginShow sets.
 * The counters display the shown count held by DataHelper, and change events keep them current
 * until OnBeforeHide drops the subscription.
 */
#include "screens/flow/RewardCounterWindow.h"

#include "data/manager/DataHelper.h"
#include "framework/core/events/GameResponse.h"

namespace PelkoParade::UI {

using KestinGame::PropType;

void RewardCounterWindow::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Top;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::None;
}

void RewardCounterWindow::BindCounters() {
    canvasGroup_root = GetSceneObject()->GetOrAddComponent<Engine::CanvasGroup>();
    topPanel = BindField<Engine::RectTransform>("TopPanel");
    gem_prop = BindField<RewardPropComp>("TopPanel/Gems");
    hint_prop = BindField<RewardPropComp>("TopPanel/Hints");
    for (RewardPropComp* counter : {gem_prop.Get(), hint_prop.Get()}) {
        if (counter != nullptr) {
            counter->Init();
        }
    }
}

void RewardCounterWindow::BeginShow(const KavoFramWork::UIWindowContextPtr& showData) {
    m_showCount = KestinGame::GameResponse::Data::onShowProxyChanged.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::ShowProxyChangedArgs>& args) {
            if (args) {
                RefreshCounter(args->propType);
            }
        });
    // Cleared first so that data of another type leaves no gain instead of the previous one.
    viewData = nullptr;
    if (showData) {
        if (const auto* data = std::any_cast<std::shared_ptr<RewardNewWindownData>>(&showData->data())) {
            viewData = *data;
        }
    }
}

void RewardCounterWindow::ShowCounters(const std::function<bool(PropType)>& ownCounter) {
    for (RewardPropComp* counter : {gem_prop.Get(), hint_prop.Get()}) {
        if (counter != nullptr) {
            counter->Hide(false);
        }
    }
    if (!viewData) {
        return;
    }
    for (const PropRewardAniData& entry : viewData->parameters) {
        // For a gain from 10 to 15 the shown count goes back to 10, leaving the five units to be
        // added later. This happens even when ownCounter keeps the window's counter hidden.
        QD::DataHelper::SetPropCount_Show(entry.itemType, entry.startNumber);
        RewardPropComp* counter = CounterOf(entry.itemType);
        if (counter != nullptr && ownCounter(entry.itemType)) {
            counter->Show(false);
        }
        // The direct refresh sets the number without relying on a change event.
        RefreshCounter(entry.itemType);
    }
}

RewardPropComp* RewardCounterWindow::CounterOf(PropType type) const {
    // Every type other than Hint uses the gem counter.
    return type == PropType::Hint ? hint_prop.Get() : gem_prop.Get();
}

void RewardCounterWindow::RefreshCounter(PropType type) {
    if (RewardPropComp* counter = CounterOf(type)) {
        counter->SetShowNum(QD::DataHelper::GetPropCount_Show(type));
    }
}

Engine::Vector3 RewardCounterWindow::Into(const Engine::Transform& from, const Engine::Transform& to,
                                          Engine::Vector3 point) {
    // The point passes through world space. With unrotated, unscaled transforms at x = 100 and x =
    // 30, a local x of 5 becomes 105 in the world and 75 in the target.
    return to.InverseTransformPoint(from.TransformPoint(point));
}

void RewardCounterWindow::OnBeforeHide(const KavoFramWork::UIWindowContextPtr&) {
    m_showCount = {};
}

}  // namespace PelkoParade::UI
