/*
 * Plays a gain as icons flying into the prop counters, built as one master sequence with a nested
 * sequence for each icon. Queue wraps the record in a window context; once shown, the window puts
 * gems first, waits a frame and builds the flight from viewData. The end of the master sequence
 * hides the window, and hiding drops the record and raises the close event. The icons are borrowed
 * from the counters and handed back as each flight ends.
 */
#include "screens/flow/CommonAnimationRewardWindow.h"

#include <algorithm>
#include <vector>

#include "data/manager/DataHelper.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/events/UIBridge.h"
#include "framework/core/kernel/RoutineController.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/ui/GameHelper.h"
#include "framework/ui/PopManager.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "screens/flow/RewardAniDataHelper.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

namespace {
// Nothing reads the flag; it exists so that its initialiser declares the prefab path for this
// window class.
[[maybe_unused]] const bool kDeclared = KavoFramWork::UIResPath<CommonAnimationRewardWindow>(
    "UI/Prefabs/RewardAniView/CommonAnimationRewardWindow");

using KestinGame::PropType;

}  // namespace

void CommonAnimationRewardWindow::Queue(RewardNewWindownData data) {
    auto context = std::make_shared<KavoFramWork::UIWindowContextData>(
        "", std::make_shared<RewardNewWindownData>(std::move(data)));
    KavoFramWork::PopManager::Instance()->AddWindow<CommonAnimationRewardWindow>(
        context, kQueuePriority, KavoFramWork::GameHelper::GetPopWindowScene());
}

void CommonAnimationRewardWindow::OnInit() {
    BindCounters();
    AAAA = BindField<Engine::RectTransform>("FlyArea");
}

void CommonAnimationRewardWindow::OnInitEnd() {
    if (topPanel) {
        auto& rect = static_cast<Engine::RectTransform&>(*GetSceneObject()->GetTransform());
        const float grow = KavoFramWork::GameUtil::GetSafeAreaToUIMoveLow_FullCanvasSize(rect);
        // Only the height grows; the width part of the added vector is 0.
        topPanel->SetSizeDelta(topPanel->GetSizeDelta() + Engine::Vector2{0.0f, grow});
    }
}

void CommonAnimationRewardWindow::OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) {
    BeginShow(showData);
    ShowCounters([](PropType) { return true; });
    // An earlier run fades the root to 0, so a window shown again must be made opaque first.
    if (canvasGroup_root) {
        canvasGroup_root->SetAlpha(1.0f);
    }
}

void CommonAnimationRewardWindow::OnAfterShow(const KavoFramWork::UIWindowContextPtr&) {
    if (!viewData) {
        Engine::Log::Error("CommonAnimationRewardWindow viewData is null");
        return;
    }
    // Must run before PlayFly builds the schedule from this list. The partition is stable, so
    // Hint, Gem, Hint becomes Gem, Hint, Hint with both hints in their old order.
    std::stable_partition(viewData->parameters.begin(), viewData->parameters.end(),
                          [](const PropRewardAniData& entry) { return entry.itemType == PropType::Gem; });
    // The window may be hidden or destroyed before the next frame, so the callback holds a Ref and
    // checks it. PlayFly uses viewData unchecked, and OnAfterHide clears it.
    Engine::Ref<CommonAnimationRewardWindow> self(this);
    KavoFramWork::RoutineController::DelayDoActionNextFrame([self] {
        if (self && self->IsShown()) {
            self->PlayFly();
        }
    });
}

void CommonAnimationRewardWindow::PlayFly() {
    const RewardFlySchedule schedule = RewardFlySchedule::Build(*viewData);
    Engine::Sequence& master = Engine::Tweens::NewSequence();
    master.SetEase(Engine::Ease::Linear);
    for (const RewardFlySchedule::Icon& icon : schedule.Icons()) {
        InsertIcon(master, icon);
    }
    if (canvasGroup_root) {
        master.Insert(schedule.FadeStart(),
                      Engine::UITweens::Fade(canvasGroup_root.Get(), 0.0f, RewardFlySchedule::kWindowFade));
    } else {
        // With no canvas group there is no fade to fill the end, so an empty callback holds the
        // sequence open until Duration() and the window does not close early.
        master.InsertCallback(schedule.Duration(), [] {});
    }
    Engine::Ref<CommonAnimationRewardWindow> self(this);
    master.OnComplete([self] {
        if (self) {
            // The handle to the finished sequence is let go before the window hides, without a
            // second animation since the fade has already run.
            self->m_Sequence.Reset();
            self->Hide(false);
        }
    });
    m_Sequence = master;
}

void CommonAnimationRewardWindow::InsertIcon(Engine::Sequence& master, const RewardFlySchedule::Icon& icon) {
    RewardPropComp* counter = CounterOf(icon.type);
    // PlayFly calls this for every icon while it builds the master, so the icons are all taken
    // before the first one flies. A counter with none left gives null, and that unit only counts.
    Engine::Image* image = counter != nullptr ? counter->PopIcon() : nullptr;
    const PropType type = icon.type;
    Engine::Sequence& unit = Engine::Tweens::NewSequence();
    unit.SetEase(Engine::Ease::Linear);
    // Added before the early return below, so the shown count still rises by 1 when no icon can
    // fly. A gain of 3 units takes three such callbacks.
    unit.InsertCallback(RewardFlySchedule::kCountAt, [type] { QD::DataHelper::AddPropCount_Show(type, 1); });
    // A missing counter leaves image null, so the first test also keeps counter->icon() from being
    // reached through a null pointer.
    if (image == nullptr || !AAAA || counter->icon() == nullptr) {
        master.Insert(icon.start, unit);
        return;
    }
    Engine::Transform& flyArea = *AAAA;
    Engine::Transform& parent = *image->GetSceneObject()->GetTransform()->GetParent();
    const Engine::Vector3 start = RewardAniDataHelper::GetStartPos(0);
    // The path is worked out in the fly area's space, then each point goes through Into, because
    // the icon's local position is relative to its own parent.
    const Engine::Vector3 end = flyArea.InverseTransformPoint(counter->icon()->GetPosition());
    std::vector<Engine::Vector3> path;
    for (const Engine::Vector3& point : RewardAniDataHelper::GetMovePath(start, end, false)) {
        path.push_back(Into(flyArea, parent, point));
    }
    Engine::Transform* transform = image->GetSceneObject()->GetTransform();
    // The icon waits kIconRise above the start of the path: a start y of -200 puts it at -100.
    transform->SetLocalPosition(Into(flyArea, parent, {start.x, start.y + kIconRise, 0.0f}));
    image->GetSceneObject()->SetAsLastSibling();
    // Applied while the sequence is being built, not when the unit starts, so icons waiting for
    // their turn stay invisible.
    image->SetAlpha(0.0f);
    unit.Insert(0.0f, Engine::UITweens::Fade(image, 1.0f, 0.1f));
    unit.Insert(RewardFlySchedule::kFlyAt, Engine::Tweens::Path(transform, std::move(path), 0.1f,
                                                                Engine::PathType::CatmullRom, true, 10));
    if (icon.playsSound) {
        unit.InsertCallback(RewardFlySchedule::kFlyAt, [] {
            if (auto* sounds = KavoFramWork::SoundManager::Instance()) {
                sounds->PlaySound2D(kCollectSound, 1.0f);
            }
        });
    }
    // Starts 0.1 before kIconLength and lasts 0.1, so the icon has vanished exactly at the end of
    // its unit.
    unit.Insert(RewardFlySchedule::kIconLength - 0.1f, Engine::UITweens::Fade(image, 0.0f, 0.1f));
    Engine::Ref<RewardPropComp> owner(counter);
    Engine::Ref<Engine::Image> flying(image);
    // Returns the icon to the counter it came from. Both are held by Ref because either may be
    // destroyed during the flight.
    unit.OnComplete([owner, flying] {
        if (owner) {
            owner->PushIcon(flying.Get());
        }
    });
    master.Insert(icon.start, unit);
}

void CommonAnimationRewardWindow::OnAfterHide(const KavoFramWork::UIWindowContextPtr&) {
    // Cleared before the event, so subscribers run when the window no longer holds its record.
    viewData = nullptr;
    if (KestinGame::UIBridge::OnRewardNewWindowClose.HasSubscribers()) {
        KestinGame::UIBridge::OnRewardNewWindowClose.Invoke();
    }
}

void CommonAnimationRewardWindow::OnDestroyWindow() {
    m_Sequence.Kill();
}

}  // namespace PelkoParade::UI
