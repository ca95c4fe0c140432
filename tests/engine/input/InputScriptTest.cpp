/*
 * Checks input scripts in two stages. Parse turns text into commands and lists errors by line, and
 * InputScriptRunner then plays the commands as touches, keys, waits and screenshots while frames
 * run. The Recorder component notes what game code would see in each frame, so the order and
 * timing of the commands can be compared as a list of strings. Screenshots and the end of the
 * script are reported through callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptRunner.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Engine;
using Kind = ScriptCommand::Kind;

TEST(InputScriptTest, ParsesEachLineOrNamesWhatIsWrong) {
    // The kind is compared for accepted lines alone; in rejected rows it merely fills the field.
    struct Case {
        const char* line;
        bool ok;
        Kind kind;
    };
    // Command and key names ignore case, and extra words are refused just like too few. A plain
    // wait is a whole number of frames that must fit an int, so 2147483648, one above the largest,
    // fails. With the suffix "s" it counts seconds and may have a fraction.
    const Case cases[] = {
        {"tap 540 960", true, Kind::Tap},
        {"  TAP 1.5 2", true, Kind::Tap},
        {"drag 100 200 300 400", true, Kind::Drag},
        {"drag 100 200 300 400 1.25", true, Kind::Drag},
        {"pinch 540 960 200 400 0.3", true, Kind::Pinch},
        {"key escape", true, Kind::Key},
        {"key Back", true, Kind::Key},
        {"key f12", true, Kind::Key},
        {"wait 30", true, Kind::WaitFrames},
        {"wait 0.5s", true, Kind::WaitSeconds},
        {"wait 1000000000", true, Kind::WaitFrames},
        {"screenshot out/shot.png", true, Kind::Screenshot},
        {"tap 540", false, Kind::Tap},
        {"tap 540 960 1", false, Kind::Tap},
        {"tap x 960", false, Kind::Tap},
        {"tap nan 960", false, Kind::Tap},
        {"drag 1 2 3", false, Kind::Drag},
        {"drag 1 2 3 4 -1", false, Kind::Drag},
        {"pinch 1 2 0 4", false, Kind::Pinch},
        {"key", false, Kind::Key},
        {"key hyper", false, Kind::Key},
        {"key f13", false, Kind::Key},
        {"wait", false, Kind::WaitFrames},
        {"wait 1.5", false, Kind::WaitFrames},
        {"wait -2", false, Kind::WaitFrames},
        {"wait 2147483648", false, Kind::WaitFrames},
        {"wait 1e27", false, Kind::WaitFrames},
        {"wait 2ss", false, Kind::WaitSeconds},
        {"screenshot", false, Kind::Screenshot},
        {"jump 1 2", false, Kind::Tap},
    };
    for (const Case& c : cases) {
        // New lists for every case make the sizes below count this line alone.
        std::vector<ScriptCommand> commands;
        std::vector<InputScript::Error> errors;
        EXPECT_EQ(InputScript::Parse(c.line, commands, errors), c.ok) << c.line;
        if (c.ok) {
            // An assertion ends the test here, because the next line reads the first element.
            ASSERT_EQ(commands.size(), 1u) << c.line;
            EXPECT_EQ(commands[0].kind, c.kind) << c.line;
        } else {
            ASSERT_EQ(errors.size(), 1u) << c.line;
            EXPECT_EQ(errors[0].line, 1);
            EXPECT_FALSE(errors[0].message.empty());
        }
    }
}

TEST(InputScriptTest, ReadsValuesSkipsCommentsAndListsEveryBadLine) {
    std::vector<ScriptCommand> commands;
    std::vector<InputScript::Error> errors;
    const char* text =
        "# a comment\n"
        "\n"
        "drag 10 20 30 40 2\n"
        "bogus\n"
        "pinch 5 6 100 50\n"
        "wait 12\n"
        "key q\n"
        "tap 1\n";
    // One bad line makes the result false, yet the good lines are still delivered and parsing goes
    // on to the end.
    EXPECT_FALSE(InputScript::Parse(text, commands, errors));
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[0].from, Vector2(10, 20));
    EXPECT_EQ(commands[0].to, Vector2(30, 40));
    EXPECT_FLOAT_EQ(commands[0].seconds, 2.0f);
    // The pinch comes second, since the bad line before it adds no command. It gives no time and
    // gets the default.
    EXPECT_FLOAT_EQ(commands[1].startDistance, 100.0f);
    EXPECT_FLOAT_EQ(commands[1].endDistance, 50.0f);
    EXPECT_FLOAT_EQ(commands[1].seconds, InputScript::kDefaultSeconds);
    EXPECT_EQ(commands[2].frames, 12);
    EXPECT_EQ(commands[3].key, KeyCode::Q);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].line, 4);
    EXPECT_EQ(errors[1].line, 8);
}

// Writes down what the first touch does in each frame.
class Recorder : public Behaviour {
public:
    // One entry per frame; a frame without input adds an empty string, so gaps show up in the
    // comparison.
    std::vector<std::string> seen;

protected:
    void Update() override {
        std::string entry;
        for (const Touch& touch : Input::GetTouches()) {
            // An entry is the phase number, "@" and the position cut to whole pixels, so 66.67 is
            // written as 66.
            entry += std::to_string(static_cast<int>(touch.phase)) + "@" +
                     std::to_string(int(touch.position.x)) + "," + std::to_string(int(touch.position.y)) +
                     " ";
        }
        if (Input::GetBackKeyDown()) {
            entry += "back ";
        }
        seen.push_back(entry);
    }
};

class InputScriptRunnerTest : public TestSupport::EngineFixture {};

TEST_F(InputScriptRunnerTest, PlaysTouchesOnTheScreenScaleInOrder) {
    GetPlatform().SetWindowSize(540, 960);  // half the canvas
    std::vector<ScriptCommand> commands;
    std::vector<InputScript::Error> errors;
    // Script positions are in canvas units: at half scale the tap at (100, 200) lands on pixel
    // (50, 100), and the drag ends at (200, 400) instead of (400, 800).
    ASSERT_TRUE(InputScript::Parse("tap 100 200\nwait 1\ndrag 0 0 400 800 0.05\nkey back\nscreenshot a.png\n",
                                   commands, errors));
    Recorder* recorder = SceneObject::Create("recorder")->AddComponent<Recorder>();
    std::vector<std::string> shots;
    int finished = 0;
    bool succeeded = false;
    InputScriptRunner runner(
        commands,
        [&](const std::string& file) {
            shots.push_back(file);
            return true;
        },
        [&](bool ok) {
            ++finished;
            succeeded = ok;
        });
    Step(12);
    // Phases: 0 began, 1 moved, 3 ended. The 0.05 s drag takes three frames of 1/60 s to arrive.
    std::vector<std::string> expected{"0@50,100 ",  "3@50,100 ", "",  // tap, then the wait
                                      "0@0,0 ",     "1@66,133 ", "1@133,266 ", "1@200,400 ",
                                      "3@200,400 ",      // drag
                                      "back ",      "",  // key, then the screenshot
                                      "",           ""};
    EXPECT_EQ(recorder->seen, expected);
    EXPECT_EQ(shots, (std::vector<std::string>{"a.png"}));
    // Two more frames run after the script is over, and the end must still be reported just once.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(succeeded);
    EXPECT_TRUE(runner.IsFinished());
}

TEST_F(InputScriptRunnerTest, AHeldScriptWaitsAndCountsItsWaitsFromTheRelease) {
    std::vector<ScriptCommand> commands;
    std::vector<InputScript::Error> errors;
    ASSERT_TRUE(InputScript::Parse("wait 2\ntap 100 200\n", commands, errors));
    bool ready = false;
    // The hold is set on the class, before the runner exists, and is asked again as frames run, so
    // changing the variable releases the script.
    InputScriptRunner::HoldWhile([&ready] { return !ready; });
    InputScriptRunner runner(commands, nullptr, nullptr);
    // Thirty frames are far more than the wait of two. Had they counted, the tap would begin right
    // at the release.
    Step(30);
    EXPECT_EQ(Input::GetTouchCount(), 0) << "held: nothing plays";
    ready = true;
    Step(2);
    EXPECT_EQ(Input::GetTouchCount(), 0) << "the two frames of the wait count from the release";
    Step();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The condition refers to a local variable and does not belong to the runner, so it must be
    // removed before this test returns.
    InputScriptRunner::HoldWhile(nullptr);
}

TEST_F(InputScriptRunnerTest, AFailedScreenshotFailsTheScript) {
    std::vector<ScriptCommand> commands;
    std::vector<InputScript::Error> errors;
    ASSERT_TRUE(InputScript::Parse("screenshot x.png\npinch 540 960 100 300 0\n", commands, errors));
    // Starts as true, so a false value at the end can come only from the callback.
    bool succeeded = true;
    InputScriptRunner runner(
        commands, [](const std::string&) { return false; }, [&](bool ok) { succeeded = ok; });
    Step();
    // The screenshot uses no frame of its own: the pinch puts both fingers down in the same step.
    // Its time of zero means that the next step jumps straight to the final distance.
    EXPECT_EQ(Input::GetTouchCount(), 2);
    Step();
    EXPECT_FLOAT_EQ(Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position), 300.0f);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(runner.IsFinished());
    // The failed screenshot did not stop the script; the failure is kept and reported at the end.
    EXPECT_FALSE(succeeded);
}

}  // namespace
