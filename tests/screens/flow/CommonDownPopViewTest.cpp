/*
 * Drives the confirmation dialog that slides in, and its twin with a body text, by taps, the back
 * key and direct calls. The callbacks write into one list, so a test can compare what was called
 * and in which order: "action" at the moment of the decision, "after" once the slide-out has
 * ended. Time moves only through the step calls, which is why each test waits out a slide before
 * it goes on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "screens/flow/PanelView_CommonDownPopView.h"
#include "screens/flow/PanelView_CommonTitleTxtPopView.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using PelkoParade::UI::CommonDownPopViewData;
using PelkoParade::UI::CommonTitleTxtPopViewData;
using PelkoParade::UI::PanelView_CommonDownPopView;
using PelkoParade::UI::PanelView_CommonTitleTxtPopView;
using Action = CommonDownPopViewData::ActionType;

constexpr Engine::Vector2 kOkButton{765, 90};
// Outside the panel, so a tap here lands on the dark background.
constexpr Engine::Vector2 kAboveThePanel{540, 1500};

class CommonDownPopViewTest : public ScreenTests::ScreenFixture<TestSupport::EngineFixture> {
protected:
    // Shows the delete confirmation that writes each callback, and waits out its slide-in.
    void ShowConfirm() {
        auto data = std::make_shared<CommonDownPopViewData>();
        data->title = "Delete this puzzle?";
        data->okBtnStr = "Delete";
        data->action = [this](Action type) { calls.push_back("action " + Name(type)); };
        data->onAfterHideAction = [this](Action type) { calls.push_back("after " + Name(type)); };
        PanelView_CommonDownPopView::ShowView(data);
        // Input is ignored during the slide-in, so without this wait the next tap or back key
        // would be lost.
        StepSeconds(0.6f);
    }
    bool Shown() { return Manager().IsWindowShown<PanelView_CommonDownPopView>(); }
    static std::string Name(Action type) {
        switch (type) {
            case Action::ok:
                return "ok";
            case Action::no:
                return "no";
            case Action::close:
                return "close";
        }
        // Reached only by a value outside the three cases above.
        return "?";
    }
    // The path must name an existing child that carries a Text.
    std::string Label(Engine::SceneObject* window, const char* path) {
        return window->FindChild(path)->GetComponent<Engine::Text>()->GetText();
    }

    std::vector<std::string> calls;
};

TEST_F(CommonDownPopViewTest, OkCallsTheActionAtOnceAndTheAfterHideActionWhenTheSlideOutEnds) {
    ShowConfirm();
    auto* window = Manager().GetWindow<PanelView_CommonDownPopView>(false, false);
    EXPECT_EQ(Label(window->GetSceneObject(), "Content/Title"), "Delete this puzzle?");
    EXPECT_EQ(Label(window->GetSceneObject(), "Content/OkButton/Label"), "Delete");
    // The data sets no text for this button, so the dialog supplies "Cancel" itself.
    EXPECT_EQ(Label(window->GetSceneObject(), "Content/NoButton/Label"), "Cancel");
    Tap(kOkButton);
    EXPECT_EQ(calls, (std::vector<std::string>{"action ok"}));
    EXPECT_TRUE(window->GetSceneObject()->GetActiveSelf()) << "still sliding out";
    // This second tap falls into the slide-out; the list below would hold more than two entries if
    // it counted as another decision.
    Tap(kOkButton);
    StepSeconds(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"action ok", "after ok"})) << "one decision per show";
    EXPECT_FALSE(Shown());
    // The window object outlives its hiding and can still be asked, but it has let go of the data
    // and with it the callbacks.
    EXPECT_EQ(window->ViewData(), nullptr);
}

TEST_F(CommonDownPopViewTest, TheDarkBackgroundAndTheBackKeyAnswerClose) {
    ShowConfirm();
    Tap(kAboveThePanel);
    StepSeconds(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"action close", "after close"}));
    // Emptied so that the second comparison covers the back key alone.
    calls.clear();
    ShowConfirm();
    PressBack();
    StepSeconds(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"action close", "after close"}));
}

TEST_F(CommonDownPopViewTest, TapsWhileItSlidesInAreIgnored) {
    auto data = std::make_shared<CommonDownPopViewData>();
    data->action = [this](Action type) { calls.push_back("action " + Name(type)); };
    PanelView_CommonDownPopView::ShowView(data);
    // No time has passed since the show, so the dialog is still at the start of its slide-in.
    PressBack();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Shown());
}

TEST_F(CommonDownPopViewTest, TheTwinShowsItsBodyTextFromTheContextsDataObject) {
    auto data = std::make_shared<CommonTitleTxtPopViewData>();
    data->title = "Leave the puzzle?";
    data->txt = "Your progress is saved.";
    data->onAfterHideAction = [this](CommonTitleTxtPopViewData::ActionType type) {
        // The type is written as a number, so the "after 1" expected below also pins the value of
        // ActionType::no.
        calls.push_back("after " + std::to_string(static_cast<int>(type)));
    };
    PanelView_CommonTitleTxtPopView::ShowView(data);
    StepSeconds(0.6f);
    auto* window = Manager().GetWindow<PanelView_CommonTitleTxtPopView>(false, false);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Label(window->GetSceneObject(), "Content/Body"), "Your progress is saved.");
    // Hidden by a call instead of a tap; the type given here is the one that reaches the
    // after-hide callback.
    window->HideView(CommonTitleTxtPopViewData::ActionType::no);
    StepSeconds(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"after 1"}));
}

}  // namespace
