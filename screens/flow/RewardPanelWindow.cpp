/*
 * Runs the pop-in, the claim fade and the icon flight shared by the reward panels. Each stage
 * stores its sequence in m_Sequence, and Claim leads on to PlayPropMoveAni when its fade
 * completes; a subclass may also start the flight directly. RewardFlySchedule turns viewData into
 * start times, and InsertIcon builds one nested sequence per unit, with an icon from the prop's
 * counter and a goal from TargetOf. The window hides itself once the master sequence completes.
 */
#include "screens/flow/RewardPanelWindow.h"

#include <vector>

#include "data/manager/DataHelper.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "framework/ui/SoundManager.h"
#include "screens/flow/CommonAnimationRewardWindow.h"
#include "screens/flow/RewardAniDataHelper.h"
#include "screens/flow/RewardFlySchedule.h"

namespace PelkoParade::UI {

namespace {

using KestinGame::PropType;

// Null entries are allowed, as callers pass bound buttons without checking them.
void SetInteractable(const std::vector<Engine::Button*>& buttons, bool interactable) {
    for (Engine::Button* button : buttons) {
        if (button != nullptr) {
            button->SetInteractable(interactable);
        }
    }
}

}  // namespace

void RewardPanelWindow::OnInit() {
    BindCounters();
    canvas_bg = BindField<Engine::CanvasGroup>("Bg");
    canvas_title = BindField<Engine::CanvasGroup>("Title");
    canvas_enter = BindField<Engine::CanvasGroup>("Enter");
    gem_RewardItem = BindField<BaseNewRewardItem>("Enter/Lines/Gem");
    hint_RewardItem = BindField<BaseNewRewardItem>("Enter/Lines/Hint");
    for (BaseNewRewardItem* line : {gem_RewardItem.Get(), hint_RewardItem.Get()}) {
        if (line != nullptr) {
            line->Init();
        }
    }
}

void RewardPanelWindow::BeginPanelShow(const KavoFramWork::UIWindowContextPtr& showData) {
    // Reset on each show; otherwise a window shown a second time would ignore its claim.
    m_Claimed = false;
    BeginShow(showData);
}

void RewardPanelWindow::SetPanelAlpha(float alpha) {
    for (Engine::CanvasGroup* group : {canvas_bg.Get(), canvas_title.Get(), canvas_enter.Get()}) {
        if (group != nullptr) {
            group->SetAlpha(alpha);
        }
    }
}

void RewardPanelWindow::PlayEnterPanel(const std::vector<Engine::Button*>& buttons,
                                       const std::vector<Engine::RectTransform*>& lines,
                                       std::function<void()> onEnd) {
    // Clicks stay off until the sequence completes, so a button cannot start a claim in the middle
    // of the pop-in.
    SetInteractable(buttons, false);
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    sequence.SetEase(Engine::Ease::Linear);
    if (canvasGroup_root) {
        // The flight ends with the root faded to 0, so this fade also brings back a window that is
        // shown again.
        canvasGroup_root->SetAlpha(0.0f);
        sequence.Insert(0.0f, Engine::UITweens::Fade(canvasGroup_root.Get(), 1.0f, kEnterFade));
    }
    for (Engine::RectTransform* line : lines) {
        line->SetLocalScale(Engine::Vector3::Zero());
        // Each line grows from 0 to 1.1 between 0.15 and 0.3 s, then settles to 1 by 0.4 s.
        sequence.Insert(kLinesGrowAt,
                        Engine::Tweens::Scale(line, kLinePeakScale, kLinesShrinkAt - kLinesGrowAt));
        sequence.Insert(kLinesShrinkAt, Engine::Tweens::Scale(line, 1.0f, kEnterLength - kLinesShrinkAt));
    }
    // The empty callback holds the sequence open to 0.4 s even without lines, when the root fade
    // alone would end at 0.2 s.
    sequence.InsertCallback(kEnterLength, [] {});
    std::vector<Engine::Ref<Engine::Button>> held(buttons.begin(), buttons.end());
    sequence.OnComplete([held, onEnd = std::move(onEnd)] {
        for (const Engine::Ref<Engine::Button>& button : held) {
            if (button) {
                button->SetInteractable(true);
            }
        }
        // onEnd may be null: RewardWindow has nothing to do after the pop-in.
        if (onEnd) {
            onEnd();
        }
    });
    m_Sequence = sequence;
}

void RewardPanelWindow::Claim() {
    if (m_Claimed) {
        return;
    }
    // Set before anything is started, so a second click or a timer that fires after a click cannot
    // start another flight and count the gain twice.
    m_Claimed = true;
    m_Sequence.Kill();
    Engine::Sequence& fade = Engine::Tweens::NewSequence();
    fade.SetEase(Engine::Ease::Linear);
    // canvas_bg is left out, so the background stays up behind the flying icons.
    for (Engine::CanvasGroup* group : {canvas_enter.Get(), canvas_title.Get()}) {
        if (group != nullptr) {
            fade.Insert(0.0f, Engine::UITweens::Fade(group, 0.0f, kClaimFade));
        }
    }
    // Keeps the fade 0.2 s long even if both groups are missing, so the flight starts at the same
    // time either way.
    fade.InsertCallback(kClaimFade, [] {});
    Engine::Ref<RewardPanelWindow> self(this);
    fade.OnComplete([self] {
        // The window may have been hidden or destroyed during the fade, and a flight must not
        // start then.
        if (self && self->IsShown()) {
            self->PlayPropMoveAni();
        }
    });
    m_Sequence = fade;
}

void RewardPanelWindow::PlayPropMoveAni() {
    Engine::Ref<RewardPanelWindow> self(this);
    auto close = [self] {
        if (self) {
            self->m_Sequence.Reset();
            self->Hide(false);
        }
    };
    // With no data there is nothing to fly, but the window still has to close itself.
    if (!viewData) {
        close();
        return;
    }
    const RewardFlySchedule schedule = RewardFlySchedule::Build(*viewData);
    Engine::Sequence& master = Engine::Tweens::NewSequence();
    master.SetEase(Engine::Ease::Linear);
    for (const RewardFlySchedule::Icon& icon : schedule.Icons()) {
        InsertIcon(master, icon.type, icon.start, icon.playsSound);
    }
    if (canvasGroup_root) {
        master.Insert(schedule.FadeStart(),
                      Engine::UITweens::Fade(canvasGroup_root.Get(), 0.0f, RewardFlySchedule::kWindowFade));
    }
    // Holds the master open until the planned end, so close does not run before
    // schedule.Duration().
    master.InsertCallback(schedule.Duration(), [] {});
    master.OnComplete(close);
    m_Sequence = master;
}

// One unit: fades in growing to 2.2 while it drops 100 onto its start, bobs up 20, drops back
// growing to 2.4, flies along the bent path shrinking to 1, fades out and then counts.
void RewardPanelWindow::InsertIcon(Engine::Sequence& master, PropType type, float start, bool playsSound) {
    RewardPropComp* counter = CounterOf(type);
    const Target target = TargetOf(type);
    Engine::Sequence& unit = Engine::Tweens::NewSequence();
    unit.SetEase(Engine::Ease::Linear);
    Engine::Ref<RewardPropComp> owner(counter);
    // A counter of another window is not this window's to shake, so an outer target turns the bump
    // off. The icon itself still comes from this window's own counter.
    const bool bumps = !target.outer;
    // Added before the icon is looked up, so a unit that has no icon still counts at its planned
    // time. The count does not depend on owner either; only the shake does.
    unit.InsertCallback(RewardFlySchedule::kIconLength, [owner, type, bumps] {
        if (bumps && owner) {
            owner->PlayPropShakeAni();
        }
        QD::DataHelper::AddPropCount_Show(type, 1);
    });
    Engine::Image* image = counter != nullptr ? counter->PopIcon() : nullptr;
    if (image == nullptr || target.rect == nullptr) {
        master.Insert(start, unit);
        return;
    }
    Engine::Transform& space = *GetSceneObject()->GetTransform();
    Engine::Transform* transform = image->GetSceneObject()->GetTransform();
    Engine::Ref<Engine::Transform> parent(transform->GetParent());
    const Engine::Vector3 from = RewardAniDataHelper::GetStartPos(0);
    // The start point and the target are brought into this window's space, where the bent path is
    // worked out. Each path point is then converted to the space of the icon's parent, which may
    // be placed or scaled differently.
    const Engine::Vector3 to = space.InverseTransformPoint(target.rect->GetPosition());
    std::vector<Engine::Vector3> path;
    for (const Engine::Vector3& point : RewardAniDataHelper::GetMovePath(from, to, false)) {
        path.push_back(Into(space, *parent, point));
    }
    Engine::Ref<Engine::Transform> self(&space);
    Engine::Ref<Engine::Transform> moved(transform);
    // Heights are tweened in this window's space and placed into the pool's.
    auto height = [self, parent, moved, x = from.x](float y) {
        // Checked on every step, because the window, the pool or the icon can be destroyed while
        // the tween runs.
        if (self && parent && moved) {
            moved->SetLocalPosition(Into(*self, *parent, {x, y, 0.0f}));
        }
    };
    // Places the icon before the first tween step; a reused icon would otherwise show up where its
    // last flight ended.
    height(from.y + kIconRise);
    image->GetSceneObject()->SetAsLastSibling();
    // A reused icon comes back with alpha 0 and scale 1 and a new copy with the template's values,
    // so both start from the same state here.
    image->SetAlpha(0.0f);
    transform->SetLocalScale(Engine::Vector3::Zero());
    // Times within a unit: fade in and drop 0 to 0.3, bob up 0.3 to 0.5, hold to 1.0, drop back to
    // 1.1, fly to 1.4. The fade out covers the last 0.1 s of the flight, so a change to one time
    // has to be carried through to the others.
    unit.Insert(0.0f, Engine::UITweens::Fade(image, 1.0f, 0.3f));
    unit.Insert(0.0f, Engine::Tweens::Virtual(from.y + kIconRise, from.y, 0.3f, height));
    unit.Insert(0.0f, Engine::Tweens::Scale(transform, 2.2f, 0.3f));
    unit.Insert(0.3f, Engine::Tweens::Virtual(from.y, from.y + 20.0f, 0.2f, height));
    unit.Insert(1.0f, Engine::Tweens::Virtual(from.y + 20.0f, from.y, 0.1f, height));
    unit.Insert(1.0f, Engine::Tweens::Scale(transform, 2.4f, 0.1f));
    unit.Insert(
        1.1f, Engine::Tweens::Path(transform, std::move(path), 0.3f, Engine::PathType::CatmullRom, true, 10));
    unit.Insert(1.1f, Engine::Tweens::Scale(transform, 1.0f, 0.3f));
    if (playsSound) {
        unit.InsertCallback(1.1f, [] {
            if (auto* sounds = KavoFramWork::SoundManager::Instance()) {
                sounds->PlaySound2D(CommonAnimationRewardWindow::kCollectSound, 1.0f);
            }
        });
    }
    unit.Insert(1.3f, Engine::UITweens::Fade(image, 0.0f, 0.1f));
    // Held as a Ref because the icon may be destroyed in flight; PushIcon then gets null and
    // ignores it.
    Engine::Ref<Engine::Image> flying(image);
    unit.OnComplete([owner, flying] {
        if (owner) {
            owner->PushIcon(flying.Get());
        }
    });
    master.Insert(start, unit);
}

// The loop does not stop at the first match, so a later entry wins: with gems 10 to 15 and then 15
// to 18, the second is returned. The pointer leads into viewData and must not be kept past
// ForgetViewData.
const PropRewardAniData* RewardPanelWindow::EntryOf(PropType type) const {
    const PropRewardAniData* found = nullptr;
    if (viewData) {
        for (const PropRewardAniData& entry : viewData->parameters) {
            if (entry.itemType == type) {
                found = &entry;
            }
        }
    }
    return found;
}

// The rect is null when the prop has no counter, and InsertIcon then adds the unit without a
// flight.
RewardPanelWindow::Target RewardPanelWindow::TargetOf(PropType type) const {
    RewardPropComp* counter = CounterOf(type);
    return {counter != nullptr ? counter->icon() : nullptr, false};
}

void RewardPanelWindow::OnDestroyWindow() {
    // Stops the running stage, so its callbacks do not go on working for a destroyed window.
    m_Sequence.Kill();
}

}  // namespace PelkoParade::UI
