#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "framework/core/events/EventHandler.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/GuideMask.h"
#include "framework/ui/GuideStage.h"

namespace Game {

// A tutorial window: it runs the steps its subclass lists in SetStages over a guide mask, one
// step at a time. A click in the hole passes the current step (its actions run while no click of
// that step has passed yet); the back key passes an AlwaysPass step; after the last step the
// window records its object's name as a finished tutorial and hides.
class BasicGuidePanel : public KavoFramWork::BaseWindow {
public:
    using StepRecorder = std::function<void(const std::string&)>;

    // Where a finished tutorial's name goes (the data layer's guide steps); none by default.
    static void SetStepRecorder(StepRecorder recorder) { StepRecorderSlot() = std::move(recorder); }

    int CurrentStep() const { return _step; }
    // The mask's bounds of the current target; all zero (logged) without a mask.
    Engine::Bounds GetBounds() const;
    // Moves to the next step, or ends the tutorial after the last one.
    void NextStep(KavoFramWork::IEventData* data = nullptr);

    std::function<void(int)> guideBeginAct;
    std::function<void(int)> guideSuccessAct;
    std::function<void(int)> guideFailedAct;
    std::function<void(bool, int)> guidePointDown;

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnAndroidBackDown() override;
    // Fills the step list with AddStep.
    virtual void SetStages() = 0;

    void AddStep(Engine::Texture* maskTexture, const std::string& targetName, KavoFramWork::GuideType type,
                 std::function<void()> successAct, bool autoNext);
    void AddStep(KavoFramWork::GuideType type, std::function<void()> successAct, bool autoNext);
    void SetGuideMask(KavoFramWork::GuideMask* mask) { guideMask = mask; }

private:
    static StepRecorder& StepRecorderSlot() {
        static StepRecorder recorder;
        return recorder;
    }
    KavoFramWork::GuideStage* CurrentStage();
    void ClearSteps();
    void SetTarget();
    void OnClickGuideMask(KavoFramWork::IEventData* data);
    KavoFramWork::EventHandler ClickHandler();
    KavoFramWork::EventHandler NextHandler();

    int _step = -1;
    int _haveDoneStep = 0;
    std::shared_ptr<std::vector<KavoFramWork::GuideStage>> _stageList;
    Engine::Ref<KavoFramWork::GuideMask> guideMask;
    int _recordPointDownIndex = -1;
};

}  // namespace Game
