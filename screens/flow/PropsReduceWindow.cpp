/*
 * Carries one spend from a static call through the count-down to the spender's callback.
 * PlayPropReduceAni packs the spend into a show context, OnBeforeShow unpacks it and puts the old
 * numbers on the counters, and OnAfterShow builds the tween sequence that runs them down. The
 * sequence's completion, HideView and a show without entries all end in Finish, which calls the
 * spender back and then asks the manager to hide the window. The record, callback and delay belong
 * to one show and are cleared both before a show and after a hide.
 */
#include "screens/flow/PropsReduceWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/tween/Tweens.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

namespace {
// Only the initialiser matters: it pairs the window type with its prefab path, and nothing reads
// the bool.
[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<PropsReduceWindow>("UI/Prefabs/RewardAniView/PropsReduceWindow");

// Each key joins a write in PlayPropReduceAni to a read in OnBeforeShow. The record and the delay
// are read by exact type, so a delay stored as a double would be ignored and stay 0.
constexpr const char* kViewDataKey = "viewData";
constexpr const char* kDelayKey = "delayDofinish";
constexpr const char* kFinishKey = "onfinish";
}  // namespace

void PropsReduceWindow::PlayPropReduceAni(QD::PropChangedReason reason, KestinGame::PropType type, int start,
                                          int end, std::function<void()> onfinish, float delayDofinish) {
    auto* manager = KavoFramWork::UIManager::Instance();
    auto* shown = manager->GetWindow<PropsReduceWindow>(false, false);
    if (shown != nullptr && shown->IsShown()) {
        // On this path the callback runs before PlayPropReduceAni returns, and delayDofinish is
        // not applied.
        if (onfinish) {
            onfinish();
        }
        return;
    }
    auto data = std::make_shared<RewardNewWindownData>();
    data->reason = reason;
    data->parameters.push_back({type, start, end});
    auto showData = std::make_shared<KavoFramWork::UIWindowContextData>();
    showData->Set(kViewDataKey, data);
    showData->Set(kDelayKey, delayDofinish);
    showData->AddAction(kFinishKey, std::move(onfinish));
    manager->ShowWindow<PropsReduceWindow>(showData);
}

float PropsReduceWindow::CountSeconds(int start, int end) {
    // The absolute value gives gains and spends the same timing. From 500 to 300 takes 0.2 + 0.3 *
    // 200 / 1000 = 0.26 s; a change of 1000 or more takes 0.5 s.
    const int change = std::min(std::abs(end - start), 1000);
    return 0.2f + 0.3f * static_cast<float>(change) / 1000.0f;
}

void PropsReduceWindow::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Top;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::Normal;
}

void PropsReduceWindow::OnInit() {
    topPanel = UIChild::Get<Engine::RectTransform>(*this, "TopPanel");
    gem_prop = UIChild::Get<PopBaseComponent>(*this, "TopPanel/Gems");
    hint_prop = UIChild::Get<PopBaseComponent>(*this, "TopPanel/Hints");
    for (PopBaseComponent* counter : {gem_prop.Get(), hint_prop.Get()}) {
        if (counter != nullptr) {
            counter->Init();
        }
    }
}

void PropsReduceWindow::OnInitEnd() {
    if (topPanel) {
        // The cast is unchecked, so the window's root must have a RectTransform.
        auto& rect = static_cast<Engine::RectTransform&>(*GetSceneObject()->GetTransform());
        const float grow = KavoFramWork::GameUtil::GetSafeAreaToUIMoveLow_FullCanvasSize(rect);
        // The growth is added to the current height, so this must run once per window; a second
        // run would enlarge the bar again.
        topPanel->SetSizeDelta(topPanel->GetSizeDelta() + Engine::Vector2{0.0f, grow});
    }
}

void PropsReduceWindow::OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) {
    // Cleared first so that a context lacking a key cannot inherit a value from the show before.
    viewData = nullptr;
    onfinish = nullptr;
    delayDofinish = 0.0f;
    if (showData) {
        const std::any data = showData->Get(kViewDataKey);
        if (const auto* record = std::any_cast<std::shared_ptr<RewardNewWindownData>>(&data)) {
            viewData = *record;
        }
        const std::any delay = showData->Get(kDelayKey);
        if (const auto* seconds = std::any_cast<float>(&delay)) {
            delayDofinish = *seconds;
        }
        onfinish = showData->GetAction(kFinishKey);
    }
    for (PopBaseComponent* counter : {gem_prop.Get(), hint_prop.Get()}) {
        if (counter != nullptr) {
            counter->Hide(false);
        }
    }
    // Without a record both counters stay hidden, and OnAfterShow finishes at once.
    if (!viewData) {
        return;
    }
    for (const PropRewardAniData& entry : viewData->parameters) {
        if (PopBaseComponent* counter = CounterOf(entry.itemType)) {
            counter->Show(false);
            // The old number is set here so that it is already in place before the sequence
            // starts.
            counter->SetShowNum(entry.startNumber);
        }
    }
}

void PropsReduceWindow::OnAfterShow(const KavoFramWork::UIWindowContextPtr&) {
    // Finishing even with nothing to count still gives the spender its callback.
    if (!viewData || viewData->parameters.empty()) {
        Finish();
        return;
    }
    Engine::Sequence& master = Engine::Tweens::NewSequence();
    master.SetEase(Engine::Ease::Linear);
    for (const PropRewardAniData& entry : viewData->parameters) {
        // The tween callbacks outlive this loop, so they hold a Ref by value and test it before
        // each use.
        Engine::Ref<PopBaseComponent> counter(CounterOf(entry.itemType));
        auto show = [counter](float value) {
            if (counter) {
                // Rounding down makes a falling count drop early: from 10 to 7, a value of 9.4
                // already shows 9.
                counter->SetShowNum(static_cast<int>(std::floor(value)));
            }
        };
        const auto start = static_cast<float>(entry.startNumber);
        Engine::Sequence& count = Engine::Tweens::NewSequence();
        count.AppendCallback([show, start] { show(start); });
        count.Append(Engine::Tweens::Virtual(start, static_cast<float>(entry.endNumber),
                                             CountSeconds(entry.startNumber, entry.endNumber), show));
        count.AppendInterval(kIdleAfterCount);
        // Inserting at 0 runs the counters side by side, so the master lasts as long as its
        // longest part. A spend from 500 to 300 fills 0.26 + 0.2 = 0.46 s; a delay of 0.5 s then
        // moves the finish to 0.96 s.
        master.Insert(0.0f, count);
    }
    if (delayDofinish > 0.0f) {
        master.AppendInterval(delayDofinish);
    }
    Engine::Ref<PropsReduceWindow> self(this);
    master.OnComplete([self] {
        if (self) {
            self->Finish();
        }
    });
    m_Sequence = master;
}

void PropsReduceWindow::HideView() {
    Finish();
}

void PropsReduceWindow::Finish() {
    m_Sequence.Reset();
    // The callback leaves the member before it runs, so a nested or later Finish cannot call it
    // twice. The explicit null is needed because a moved-from std::function has an unspecified
    // value.
    std::function<void()> finish = std::move(onfinish);
    onfinish = nullptr;
    if (finish) {
        finish();
    }
    if (auto* manager = KavoFramWork::UIManager::InstanceNotAutoCreate()) {
        manager->HideWindow(this, true, nullptr);
    }
}

void PropsReduceWindow::OnAfterHide(const KavoFramWork::UIWindowContextPtr&) {
    viewData = nullptr;
    onfinish = nullptr;
    delayDofinish = 0.0f;
}

void PropsReduceWindow::OnDestroyWindow() {
    m_Sequence.Kill();
}

PopBaseComponent* PropsReduceWindow::CounterOf(KestinGame::PropType type) const {
    // Every type other than Hint lands on the gem counter.
    return type == KestinGame::PropType::Hint ? hint_prop.Get() : gem_prop.Get();
}

}  // namespace PelkoParade::UI
