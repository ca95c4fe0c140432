/*
 * Drives a guide mask through a list of steps that is rebuilt on every show. Showing subscribes to
 * the bus events for mask clicks and step changes, takes a pooled list, lets the subclass fill it
 * and enters the first step; hiding gives the list back and unsubscribes. The current step index,
 * the count of passed clicks and the step of the last press together decide which callbacks a
 * click may run.
 */
#include "framework/ui/BasicGuidePanel.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "framework/core/events/CEventManager.h"
#include "framework/core/pools/ClassPool_List.h"
#include "framework/core/tools/StaticTool.h"
#include "framework/ui/UIManager.h"

namespace Game {

using KavoFramWork::CEventManager;
using KavoFramWork::CEventType;
using KavoFramWork::GuideStage;
using KavoFramWork::GuideType;

void BasicGuidePanel::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.allowBecomeTopWindow = true;
    property.windowType = KavoFramWork::UIWindowType::Popup2;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::None;
}

// Registration and removal both build their handler here, so the two calls name the same object
// and method.
KavoFramWork::EventHandler BasicGuidePanel::ClickHandler() {
    return KavoFramWork::EventHandler::Bind(this, &BasicGuidePanel::OnClickGuideMask);
}

KavoFramWork::EventHandler BasicGuidePanel::NextHandler() {
    return KavoFramWork::EventHandler::Bind(this, &BasicGuidePanel::NextStep);
}

void BasicGuidePanel::OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) {
    BaseWindow::OnBeforeShow(showData);
    CEventManager::Instance()->RegistEvent(CEventType::GUIDE_CLICK_MASK, ClickHandler());
    CEventManager::Instance()->RegistEvent(CEventType::GUIDE_NEXT_STEP, NextHandler());
    if (KavoFramWork::GuideMask* mask = guideMask.Get()) {
        mask->Init();
        // The mask keeps this callback, so it holds a Ref and checks it instead of relying on the
        // window being alive.
        Engine::Ref<BasicGuidePanel> self(this);
        mask->SetPointDownAction([self](bool hit) {
            if (!self) {
                return;
            }
            self->_recordPointDownIndex = self->_step;
            if (self->guidePointDown) {
                self->guidePointDown(hit, self->_step);
            }
        });
    }
    _recordPointDownIndex = -1;
    // The order matters: ClearSteps sets the index to -1, AddStep needs the popped list to exist,
    // and NextStep then moves from -1 to step 0. If SetStages adds nothing, NextStep finds 0 >= 0
    // and finishes the tutorial at once.
    ClearSteps();
    _stageList = KavoFramWork::ClassPool_List<GuideStage>::Pop();
    SetStages();
    NextStep();
}

void BasicGuidePanel::OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) {
    BaseWindow::OnBeforeHide(hideData);
    ClearSteps();
    CEventManager::Instance()->RemoveEvent(CEventType::GUIDE_CLICK_MASK, ClickHandler());
    CEventManager::Instance()->RemoveEvent(CEventType::GUIDE_NEXT_STEP, NextHandler());
}

void BasicGuidePanel::OnAndroidBackDown() {
    BaseWindow::OnAndroidBackDown();
    GuideStage* stage = CurrentStage();
    if (stage != nullptr && stage->guideType == GuideType::AlwaysPass) {
        NextStep();
    }
}

void BasicGuidePanel::AddStep(Engine::Texture* maskTexture, const std::string& targetName, GuideType type,
                              std::function<void()> successAct, bool autoNext) {
    // The size before the append makes stageIndex equal to the position in the list, which is what
    // _step counts.
    int index = static_cast<int>(_stageList->size());
    _stageList->emplace_back(index, maskTexture, targetName, type, std::move(successAct), autoNext);
}

void BasicGuidePanel::AddStep(GuideType type, std::function<void()> successAct, bool autoNext) {
    int index = static_cast<int>(_stageList->size());
    _stageList->emplace_back(index, type, std::move(successAct), autoNext);
}

Engine::Bounds BasicGuidePanel::GetBounds() const {
    if (const KavoFramWork::GuideMask* mask = guideMask.Get()) {
        return mask->Bounds();
    }
    Engine::Log::Error("Loss guide Mask");
    return Engine::Bounds{};
}

// The pointer leads into the vector, so it must not be kept across AddStep, ClearSteps or a
// callback that could reach them. Null means that no step is active: before the first, after the
// last, or with no list.
GuideStage* BasicGuidePanel::CurrentStage() {
    if (!_stageList || _step < 0 || _step >= static_cast<int>(_stageList->size())) {
        return nullptr;
    }
    return &(*_stageList)[static_cast<std::size_t>(_step)];
}

void BasicGuidePanel::ClearSteps() {
    if (_stageList) {
        KavoFramWork::ClassPool_List<GuideStage>::Push(std::move(_stageList));
        // NextStep and CurrentStage test this pointer to tell whether a tutorial is running.
        _stageList = nullptr;
    }
    _step = -1;
    _haveDoneStep = 0;
}

void BasicGuidePanel::NextStep(KavoFramWork::IEventData*) {
    // A bus event can arrive when no list is held; it is then ignored.
    if (!_stageList) {
        return;
    }
    ++_step;
    // With three steps, leaving step 2 makes the index 3, which ends the tutorial. The name is
    // recorded before the hide begins.
    if (_step >= static_cast<int>(_stageList->size())) {
        if (const StepRecorder& recorder = StepRecorderSlot()) {
            recorder(GetSceneObject()->GetName());
        }
        Hide(true);
        return;
    }
    // The mask is updated before guideBeginAct runs, so that callback already finds it on the new
    // step.
    SetTarget();
    if (guideBeginAct) {
        guideBeginAct((*_stageList)[static_cast<std::size_t>(_step)].stageIndex);
    }
}

void BasicGuidePanel::SetTarget() {
    GuideStage* stage = CurrentStage();
    KavoFramWork::GuideMask* mask = guideMask.Get();
    // A step that does not operate the mask leaves it as the previous step set it.
    if (stage == nullptr || !stage->needOperateMask || mask == nullptr) {
        return;
    }
    if (stage->guideType == GuideType::AlwaysPass || stage->targetName.empty()) {
        mask->SetTarget(nullptr);
        return;
    }
    // The target is looked up by name when its step begins, so it must exist by then. An object
    // without a RectTransform is handled like one that was not found.
    Engine::SceneObject* target = Engine::SceneObject::Find(stage->targetName);
    auto* rect = target != nullptr ? dynamic_cast<Engine::RectTransform*>(target->GetTransform()) : nullptr;
    if (rect == nullptr) {
        mask->SetTarget(nullptr);
        return;
    }
    mask->SetTexture(stage->maskTexture.Get());
    mask->SetTarget(rect);
}

void BasicGuidePanel::OnClickGuideMask(KavoFramWork::IEventData* data) {
    // A payload that does not translate to a bool counts as a miss.
    bool hit = KavoFramWork::StaticTool::Translate<bool>(data).value_or(false);
    if (CurrentStage() == nullptr) {
        return;
    }
    if (!hit) {
        // A miss is reported only if the press began in this same step: a press recorded in step 1
        // and released after the move to step 2 reports nothing.
        if (guideFailedAct && _recordPointDownIndex == _step) {
            guideFailedAct(_recordPointDownIndex);
        }
        return;
    }
    // On step 0 the first hit finds 0 == 0 and runs the actions; the count then becomes 1, so
    // another hit on step 0 skips them. The stage is fetched anew before each use because a
    // callback may change the step or release the list.
    if (GuideStage* stage = CurrentStage();
        stage != nullptr && _haveDoneStep == stage->stageIndex && stage->successAct) {
        // The copy keeps the function alive if it ends the tutorial and so releases the stage that
        // holds it.
        std::function<void()> action = stage->successAct;
        action();
    }
    if (GuideStage* stage = CurrentStage();
        stage != nullptr && _haveDoneStep == stage->stageIndex && guideSuccessAct) {
        guideSuccessAct(_step);
    }
    if (GuideStage* stage = CurrentStage(); stage != nullptr && stage->autoNextStep) {
        NextStep();
    }
    ++_haveDoneStep;
}

}  // namespace Game
