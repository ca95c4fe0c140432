/*
 * Tests the developer options through the console, as a developer would use them: options are
 * invoked or set by name, and the effect is read from the fake links, the saved preferences or the
 * panel texts. The console refuses them while the developer switch is off, and the panels are made
 * once the data has loaded, so a test needs SwitchOn, and FinishDataLoad before it reads a panel.
 * The options object and its panels are shared by the tests in a program, while the fake links are
 * new for each.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ScreenCapture.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/persistence/TrellTools.h"
#include "framework/core/tools/TimeManager.h"
#include "framework/devtools/DevConsoleManager.h"
#include "framework/devtools/DevOptions.h"
#include "framework/devtools/DevSwitch.h"
#include "framework/devtools/Panel_LanguageTest.h"
#include "tests/framework/devtools/FakeDevLinks.h"
#include "tests/framework/ui/WindowFixture.h"

namespace {

using namespace KavoFramWork;
using DevTestSupport::FakeLinks;
using KestinGame::PropType;

class DevOptionsTest : public WindowTestSupport::WindowFixture {
protected:
    DevOptionsTest() {
        TrellTools::Init();
        links = std::make_shared<FakeLinks>();
        Options().SetLinks(links);
    }
    // Current is shared beyond this test, so the fake must not stay installed.
    ~DevOptionsTest() override { Options().SetLinks(nullptr); }
    static DevOptions& Options() { return DevOptions::Current(); }
    void SwitchOn() { GetRuntime().GetSettings().Set(DevSwitch::kSetting, "true"); }
    static DevConsoleManager& Console() { return *DevConsoleManager::Instance(); }
    // The data has loaded: the options make their panels.
    void FinishDataLoad() {
        // Init alone makes no panels; it runs before the event so that the options are ready to
        // answer it. A test may already have called it, so a second Init has to be harmless.
        Options().Init();
        KestinGame::GameResponse::Common::onDataInitFinish.Invoke(
            std::make_shared<KestinGame::DataInitFinishArgs>());
    }

    std::shared_ptr<FakeLinks> links;
};

TEST_F(DevOptionsTest, WithTheSwitchOffNoOptionIsReachable) {
    EXPECT_FALSE(DevSwitch::IsOn());
    EXPECT_FALSE(Console().OpenConsole());
    Engine::Input::System().OnKey(Engine::KeyCode::F12, true);
    Step();
    EXPECT_FALSE(Console().IsConsoleShown());
    // Each option is tried as an action and as a number, whatever its kind, so none can slip past
    // the switch by the other route.
    for (const DevOptionInfo& option : Options().GetOptions()) {
        EXPECT_FALSE(Console().Invoke(option.name)) << option.name;
        EXPECT_FALSE(Console().SetNumber(option.name, 2.0f)) << option.name;
    }
    EXPECT_TRUE(links->props.empty());
    EXPECT_EQ(links->tuningWrites, 0);
    EXPECT_EQ(links->replayMode, 0);
    EXPECT_FALSE(GamePrefs::HasKey(DevOptions::kUserGroupKey));
    EXPECT_FALSE(GamePrefs::HasKey(DevOptions::kActiveDayKey));
}

TEST_F(DevOptionsTest, TheTableListsEveryOptionBySortPriority) {
    std::vector<DevOptionInfo> options = Options().GetOptions();
    ASSERT_EQ(options.size(), 26u);
    EXPECT_EQ(options.front().name, "BasePanelInfo");
    // The checks by index depend on the sort order: an option added ahead of place 12 shifts them.
    EXPECT_EQ(options[12].name, "AdsorptRatio_6x6");
    EXPECT_EQ(options[12].range.Min, 0.1);
    EXPECT_EQ(options[12].range.Max, 5.0);
    EXPECT_EQ(options[12].increment.Increment, 0.05);
    EXPECT_EQ(options[13].displayName.Name, "吸附范围 8x8");
    EXPECT_EQ(options.back().name, "ReduceDay");
    for (std::size_t i = 1; i < options.size(); ++i) {
        EXPECT_LE(options[i - 1].sort.SortPriority, options[i].sort.SortPriority);
    }
}

TEST_F(DevOptionsTest, PropsGroupAndTuningChangeThroughTheConsole) {
    SwitchOn();
    FinishDataLoad();
    ASSERT_TRUE(Console().OpenConsole());
    EXPECT_TRUE(Console().Invoke("AddHints"));
    EXPECT_TRUE(Console().Invoke("AddHints"));
    EXPECT_TRUE(Console().Invoke("AddVideoToken"));
    // Each AddHints gives 100, and the video tokens are counted under PropType::Gem.
    EXPECT_EQ(links->props[PropType::Hint], 200);
    EXPECT_EQ(links->props[PropType::Gem], 10);
    EXPECT_NE(Options().PropPanelInfo().find("当前提示道具数量: 200"), std::string::npos);
    EXPECT_NE(Options().PropPanelInfo().find("当前视频券数量: 10"), std::string::npos);

    EXPECT_TRUE(Console().Invoke("RandomUserId"));
    // The fallback of -1 lies outside 0 to 99, so a key that was not saved fails the next check.
    int group = GamePrefs::GetInt(DevOptions::kUserGroupKey, -1);
    EXPECT_GE(group, 0);
    EXPECT_LE(group, 99);
    EXPECT_EQ(Options().UserGroupId(), std::to_string(group));
    EXPECT_TRUE(GamePrefs::GetBool(DevOptions::kFreePicTestKey));
    EXPECT_NE(Options().BasePanelInfo().find("当前用户分组Id:" + std::to_string(group)), std::string::npos);

    EXPECT_TRUE(Console().SetNumber("AdsorptRatio_6x6", 2.5f));
    EXPECT_TRUE(Console().SetNumber("CameraSpeedOperate", 50.0f));  // kept within 0.1 .. 10
    EXPECT_FLOAT_EQ(links->tuning[DevTuning::AdsorptRatio_6x6], 2.5f);
    // The option CameraSpeedOperate writes the tuning value CameraScaleSpeed; 50 was cut to 10.
    EXPECT_FLOAT_EQ(links->tuning[DevTuning::CameraScaleSpeed], 10.0f);
    // Writes are counted because the value alone cannot tell: setting 2.5 again would leave it the
    // same either way.
    int writes = links->tuningWrites;
    EXPECT_TRUE(Console().SetNumber("AdsorptRatio_6x6", 2.5f));  // the same value writes nothing
    EXPECT_EQ(links->tuningWrites, writes);

    EXPECT_TRUE(Console().Invoke("ShowMediationDebugger"));
    EXPECT_EQ(links->debugMessages, (std::vector<std::string>{"MediationDebugger"}));
    EXPECT_TRUE(Console().Invoke("ChangeTestServer"));
    EXPECT_EQ(Options().ServerState(), "普通测试服");
}

TEST_F(DevOptionsTest, ReplayModesCycleAndTheIntervalStaysInItsRange) {
    SwitchOn();
    FinishDataLoad();
    std::vector<std::string> modes;
    std::vector<bool> flashes;
    // Five presses go through the four modes and back to off. The second mode turns the flash on,
    // and it stays on even with replay off, until SwitchBlockBlink is invoked.
    for (int i = 0; i < 5; ++i) {
        Console().Invoke("ChangeReplayMode");
        modes.push_back(DevOptions::ReplayModeLabel(links->replayMode));
        flashes.push_back(links->blink);
    }
    EXPECT_EQ(modes, (std::vector<std::string>{":中心收集", ":对角收集", ":自定义【记录模式】",
                                               ":自定义【回放模式】", ":关闭回放"}));
    EXPECT_EQ(flashes, (std::vector<bool>{false, true, true, true, true}));
    Console().Invoke("SwitchBlockBlink");
    EXPECT_FALSE(links->blink);

    // The value is set directly in the fake, so the action has to read it from the links. A step
    // is 0.1: 0.05 less a step would be negative and stops at 0.01.
    links->tuning[DevTuning::ReplaySpeed] = 0.05f;
    Console().Invoke("ReduceReplaySpeedInterval");
    EXPECT_FLOAT_EQ(links->tuning[DevTuning::ReplaySpeed], 0.01f);
    // There is no such stop at 100: a step up gives 100.1.
    links->tuning[DevTuning::ReplaySpeed] = 100.0f;
    Console().Invoke("AddReplaySpeedInterval");
    EXPECT_FLOAT_EQ(links->tuning[DevTuning::ReplaySpeed], 100.1f);
    EXPECT_NE(Options().PropPanelInfo().find("回放模式:关闭回放"), std::string::npos);
    EXPECT_NE(Options().PropPanelInfo().find("图块闪光功能:关闭"), std::string::npos);
}

TEST_F(DevOptionsTest, DayActionsShiftTheCounters) {
    SwitchOn();
    // Called for its effect only: the manager exists before the data load is announced.
    TimeManager::Instance();
    FinishDataLoad();
    Console().Invoke("AddOneActiveDay");
    Console().Invoke("AddTenActiveDay");
    // Read before the other day actions: 1 + 10 = 11 from the active-day actions alone.
    EXPECT_EQ(GamePrefs::GetInt(DevOptions::kActiveDayKey, 0), 11);
    EXPECT_NE(Options().TimePanelInfo().find("当前玩家活跃天数: 11"), std::string::npos);
    Console().Invoke("AddDay");
    Console().Invoke("AddThreeDays");  // five days
    Console().Invoke("ReduceDay");
    EXPECT_EQ(GamePrefs::GetInt("active_date_count", 0), 5);
    EXPECT_NE(Options().TimePanelInfo().find("当前游戏日期: "), std::string::npos);
}

TEST_F(DevOptionsTest, PanelsWaitForTheDataButActionsStillApply) {
    DevOptions& options = Options();
    options.Init();
    SwitchOn();
    if (!options.HasPanels()) {  // an earlier test may have made them in this program
        Console().Invoke("AddHints");
        EXPECT_EQ(links->props[PropType::Hint], 100);
        EXPECT_TRUE(options.PropPanelInfo().empty());
    }
    FinishDataLoad();
    EXPECT_TRUE(options.HasPanels());
    std::vector<std::string> changed;
    Subscription listening =
        options.PropertyChanged.Subscribe([&](DevOptions* const& sender, const std::string& name) {
            EXPECT_EQ(sender, &options);
            changed.push_back(name);
        });
    options.SetPaintallState("on");
    // The second call sets the same value and must not notify. The name reported is that of the
    // panel text that shows the state, not of the state itself.
    options.SetPaintallState("on");
    EXPECT_EQ(changed, (std::vector<std::string>{"BasePanelInfo"}));
    // The text is cut to the length of the expected first line, so what follows it is free to
    // vary.
    EXPECT_EQ(options.BasePanelInfo().substr(0, std::string("当前PaintAll状态: on\n").size()),
              "当前PaintAll状态: on\n");
}

TEST_F(DevOptionsTest, TheLanguageWindowListsTheCurrentLanguageFirstAndOnce) {
    SwitchOn();
    Console().OpenConsole();
    Console().Invoke("ChangeLanguage");
    Step(30);
    auto* window = Manager().GetWindow<Panel_LanguageTest>(false, false);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown());
    EXPECT_FALSE(Console().IsConsoleShown());
    // German is the current language, so it leads the list and is not repeated further down.
    EXPECT_EQ(window->CellNames(), (std::vector<std::string>{"German", "English", "French"}));
    EXPECT_EQ(window->SelectedName(), "German");
    window->OnCellClick("French");
    EXPECT_EQ(window->SelectedName(), "French");
    EXPECT_EQ(GamePrefs::GetString(DevOptions::kLanguageTestKey), "French");
}

}  // namespace

namespace {

// The console as a developer sees it, written for a person to look at.
TEST_F(DevOptionsTest, ConsoleScreen) {
    SwitchOn();
    TimeManager::Instance();
    FinishDataLoad();
    ASSERT_TRUE(Console().OpenConsole());
    Console().Invoke("AddHints");
    Console().Invoke("ChangeReplayMode");
    Step(70);
    // The name is relative, so the picture goes to the working directory. Its content is not
    // compared; only the write and the open console are checked.
    EXPECT_TRUE(Engine::ScreenCapture::CaptureScreenshot("dev-console.png"));
    EXPECT_TRUE(Console().IsConsoleShown());
}

}  // namespace
