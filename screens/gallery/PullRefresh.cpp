/*
 * Turns drag ends and wheel turns of a ScrollView into refresh triggers by comparing the content's
 * y with the edges of the list. A pull takes two steps: the drag end only marks the status, and a
 * later Update runs the handler and either starts the wait or falls back to None. The tail is
 * decided within the event itself and limited by a cool-down routine. A wait turns the scroll view
 * off, so the owner has to call FinishRefresh or ForceFinish to give scrolling back. The last part
 * reads the settings from a template and copies them to clones.
 */
#include "screens/gallery/PullRefresh.h"

#include <nlohmann/json.hpp>

#include "engine/assets/CloneContext.h"
#include "engine/assets/TemplateContext.h"
#include "engine/assets/TemplateFields.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/routine/YieldInstruction.h"
#include "engine/ui/UITweens.h"

namespace PelkoParade::UI {

void PullRefresh::Init() {
    if (isInit) {
        return;
    }
    // Set before the lookup, so an object without a ScrollView is not searched again by a later
    // Init.
    isInit = true;
    scrollRect = GetSceneObject()->GetComponent<KavoFramWork::ScrollView>();
    __Reset();
    if (scrollRect) {
        // The handlers are stored in the list, so they go through a reference they can test
        // instead of a bare this.
        Engine::Ref<PullRefresh> self(this);
        scrollRect->OnTouchScrollEnd = [self](Engine::Vector2, Engine::Vector2,
                                              Engine::PointerEventData& data) {
            if (self) {
                self->OnTouchScrollEnd(data);
            }
        };
        scrollRect->OnWheelScrolled = [self](Engine::PointerEventData& data) {
            if (self) {
                self->OnWheelScrolled(data);
            }
        };
    }
}

void PullRefresh::__Reset() {
    m_status = Status::None;
    ShowTip(pullDownSetting, false);
    ShowTip(pullUpSetting, false);
    // A stopped routine never reaches its own last lines, so the handle and the flag are cleared
    // here by hand; otherwise the tail would stay blocked.
    StopRoutine(m_coolDown);
    m_coolDown = {};
    m_isCoolingDown_tailRefresh = false;
    // Without this the move started by BeginWait could go on shifting the content after scrolling
    // is back.
    m_tweener.Kill();
}

// The counterpart of BeginWait. As it resets everything, it also ends a running tail cool-down
// early.
void PullRefresh::FinishRefresh() {
    if (!scrollRect) {
        return;
    }
    scrollRect->SetEnabled(true);
    __Reset();
}

void PullRefresh::ForceFinish() {
    if (!scrollRect) {
        return;
    }
    FinishRefresh();
    Engine::RectTransform* content = scrollRect->GetContent();
    // Only content below its top is moved: y -80 goes to 0, while y 300 stays, so the place in the
    // list is kept.
    if (content != nullptr && content->GetAnchoredPosition().y < 0.0f) {
        content->SetAnchoredPosition({content->GetAnchoredPosition().x, 0.0f});
    }
}

// This and the two height readers use scrollRect unchecked; the public and Update entry points
// test it first.
float PullRefresh::ContentY() const {
    Engine::RectTransform* content = scrollRect->GetContent();
    return content != nullptr ? content->GetAnchoredPosition().y : 0.0f;
}

float PullRefresh::ContentHeight() const {
    Engine::RectTransform* content = scrollRect->GetContent();
    return content != nullptr ? content->GetRect().height : 0.0f;
}

float PullRefresh::ViewportHeight() const {
    Engine::RectTransform* viewport = scrollRect->GetViewport();
    return viewport != nullptr ? viewport->GetRect().height : 0.0f;
}

void PullRefresh::OnTouchScrollEnd(const Engine::PointerEventData& eventData) {
    if (!GetEnabled() || !scrollRect) {
        return;
    }
    // Only the net movement counts. A press at y 500 released at 300 gives -200 and checks the top
    // alone; released at 700 it gives 200 and tries the pull-up first, then the tail only if the
    // pull-up did not trigger, so one drag never starts both.
    const float dy = eventData.position.y - eventData.pressPosition.y;
    if (dy < 0.0f) {
        CheckPullDown();
    } else if (dy > 0.0f && !CheckPullUp()) {
        CheckTail();
    }
}

void PullRefresh::OnWheelScrolled(const Engine::PointerEventData& eventData) {
    // The wheel never pulls past an end: a turn towards the user near the end is the tail's.
    if (GetEnabled() && scrollRect && eventData.scrollDelta.y < 0.0f) {
        CheckTail();
    }
}

bool PullRefresh::CheckPullDown() {
    // Content pulled past its top has a negative y: with height 100, -120 triggers and -60 does
    // not.
    if (pullDownSetting.enable && ContentY() <= -pullDownSetting.height) {
        m_status = Status::TriggerPullDown;
        return true;
    }
    return false;
}

bool PullRefresh::CheckPullUp() {
    // The content's end meets the viewport's end at y = content height - viewport height. With
    // 2000, 800 and a pull height of 100 that is y 1200, and the trigger starts at 1300: 1300 -
    // 2000 = -700, equal to -800 + 100.
    if (pullUpSetting.enable && ContentY() - ContentHeight() >= -ViewportHeight() + pullUpSetting.height) {
        m_status = Status::TriggerPullUp;
        return true;
    }
    return false;
}

void PullRefresh::CheckTail() {
    const LimitRefreshSetting& tail = tailRefreshSetting;
    // Here the height lies before the end, not past it: content 2000, viewport 800 and height 200
    // let the tail through from y 1000. Content shorter than the viewport passes already at y 0.
    if (!tail.enable || m_isCoolingDown_tailRefresh ||
        ContentY() - ContentHeight() + tail.height < -ViewportHeight()) {
        return;
    }
    // A missing or refusing handler starts no cool-down, so the next release near the end asks
    // again.
    if (!tail.triggerHandler || !tail.triggerHandler()) {
        return;
    }
    if (tail.interval > 0.0f) {
        m_isCoolingDown_tailRefresh = true;
        m_coolDown = StartRoutine(CoolDown(tail.interval));
    }
}

Engine::Routine PullRefresh::CoolDown(float interval) {
    Engine::WaitForSeconds wait{interval};
    co_await std::move(wait);
    m_coolDown = {};
    m_isCoolingDown_tailRefresh = false;
}

void PullRefresh::Update() {
    if (!scrollRect) {
        return;
    }
    if (m_status == Status::TriggerPullUp) {
        // A handler that answers true must finish the refresh later, not inside this call:
        // BeginWait runs after it and would turn scrolling off again.
        if (pullUpSetting.triggerHandler && pullUpSetting.triggerHandler()) {
            // The resting place is elasticHeight past the end: content 2000, viewport 800 and
            // elasticHeight 60 give y 1260.
            BeginWait(Status::WaitPullUpRefresh, pullUpSetting,
                      ContentHeight() - ViewportHeight() + pullUpSetting.elasticHeight);
        } else {
            m_status = Status::None;
        }
    } else if (m_status == Status::TriggerPullDown) {
        if (pullDownSetting.triggerHandler && pullDownSetting.triggerHandler()) {
            BeginWait(Status::WaitPullDownRefresh, pullDownSetting, -pullDownSetting.elasticHeight);
        } else {
            m_status = Status::None;
        }
    }
}

void PullRefresh::BeginWait(Status waitStatus, const PullRefreshSetting& setting, float targetY) {
    m_status = waitStatus;
    scrollRect->SetEnabled(false);
    // An earlier move is stopped first, so that two tweens never pull the content to different
    // places.
    m_tweener.Kill();
    if (Engine::RectTransform* content = scrollRect->GetContent()) {
        m_tweener = Engine::UITweens::AnchorPosY(content, targetY, kElasticSeconds);
    }
    ShowTip(setting, true);
}

void PullRefresh::ShowTip(const PullRefreshSetting& setting, bool show) {
    if (setting.tip) {
        setting.tip->SetActive(show);
    }
}

namespace {

using Json = nlohmann::json;

bool ReadNumber(const Json& settings, const char* key, float& field) {
    return Engine::TemplateFields::Field<float>(settings, key, [&](float v) { field = v; });
}

bool ReadFlag(const Json& settings, bool& field) {
    return Engine::TemplateFields::Field<bool>(settings, "enable", [&](bool v) { field = v; });
}

bool ReadPull(const Json& settings, const char* key, PullRefreshSetting& pull,
              Engine::TemplateContext& context) {
    // A missing section is no error; the setting keeps its defaults.
    if (!settings.contains(key)) {
        return true;
    }
    const Json& value = settings[key];
    if (!value.is_object()) {
        return Engine::TemplateFields::Refuse(key);
    }
    if (value.contains("tip")) {
        // The setter holds pull by reference, so the setting must outlive the resolving; here it
        // is a member of the component.
        context.ResolveObject(value["tip"], [&pull](Engine::SceneObject* tip) { pull.tip = tip; });
    }
    // Reading stops at the first refused value, and the fields after it keep what they had.
    return ReadFlag(value, pull.enable) && ReadNumber(value, "height", pull.height) &&
           ReadNumber(value, "elasticHeight", pull.elasticHeight);
}

// The handler is left out on purpose of the copy's independence: a clone's pull falls back to None
// until its owner sets one. The tip goes through the context's mapping instead of being shared
// directly.
void CopyPull(const PullRefreshSetting& source, PullRefreshSetting& copy, Engine::CloneContext& context) {
    copy.enable = source.enable;
    copy.height = source.height;
    copy.elasticHeight = source.elasticHeight;
    copy.tip = context.Map(source.tip.Get());
}

}  // namespace

void RegisterPullRefresh() {
    Engine::TemplateRegistry::RegisterComponent<PullRefresh>(
        "PullRefresh",
        [](PullRefresh& pull, const Json& s, Engine::TemplateContext& context) {
            bool ok = ReadPull(s, "pullDown", pull.pullDownSetting, context) &&
                      ReadPull(s, "pullUp", pull.pullUpSetting, context);
            if (ok && s.contains("tail")) {
                const Json& tail = s["tail"];
                // The object check comes first, so the fields are read only from an object.
                ok = (tail.is_object() || Engine::TemplateFields::Refuse("tail")) &&
                     ReadFlag(tail, pull.tailRefreshSetting.enable) &&
                     ReadNumber(tail, "height", pull.tailRefreshSetting.height) &&
                     ReadNumber(tail, "interval", pull.tailRefreshSetting.interval);
            }
            return ok;
        },
        [](const PullRefresh& source, PullRefresh& copy, Engine::CloneContext& context) {
            CopyPull(source.pullDownSetting, copy.pullDownSetting, context);
            CopyPull(source.pullUpSetting, copy.pullUpSetting, context);
            // Copied field by field, because assigning the whole struct would take the source's
            // handler along.
            copy.tailRefreshSetting.enable = source.tailRefreshSetting.enable;
            copy.tailRefreshSetting.height = source.tailRefreshSetting.height;
            copy.tailRefreshSetting.interval = source.tailRefreshSetting.interval;
        });
}

}  // namespace PelkoParade::UI
