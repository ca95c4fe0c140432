/*
 * Checks the settings window together with what lies behind its rows: the stored preferences, the
 * sound manager and the change event. The fixture wipes the preferences and records the change
 * events, and tests tap a row, then look at the knob, the icon, the stored key and the event list.
 * RestartApp ends the simulated run and begins another on the same data, to show that a choice is
 * really saved. Rows ignore taps while the window slides in, so Open waits until that is over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/events/UIBridge.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/persistence/TrellTools.h"
#include "framework/ui/SoundManager.h"
#include "game/jigsaw/registry/PelkoAutoSaver.h"
#include "game/jigsaw/registry/PelkoGameCtrl.h"
#include "game/jigsaw/registry/TotalGameCtrl.h"
#include "screens/flow/Panel_GameSetting.h"
#include "screens/flow/UIConfigHelper.h"
#include "tests/framework/core/kernel/SingletonTestAccess.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using KestinGame::SettingValueChangedArgs;
using PelkoParade::UI::Panel_GameSetting;
using PelkoParade::UI::UIConfigHelper;

class SettingsWindowTest : public ScreenTests::ScreenFixture<TestSupport::EngineFixture> {
protected:
    SettingsWindowTest() {
        KavoFramWork::TrellTools::Init();
        // The preferences are emptied so that the tests start from the defaults and not from what
        // an earlier one stored.
        KavoFramWork::GamePrefs::DeleteAll();
        m_Changes = KestinGame::UIBridge::onSettingValueChanged.Subscribe(
            [this](const std::shared_ptr<SettingValueChangedArgs>& args) { changes.push_back(*args); });
    }
    // Both singletons would otherwise live on into the next test with this one's state.
    ~SettingsWindowTest() override {
        KavoFramWork::SingletonTestAccess::Reset<KestinGame::TotalGameCtrl>();
        KavoFramWork::SingletonTestAccess::Reset<KestinGame::Pelko::PelkoAutoSaver>();
    }
    // Ends the run with a save point, as a quit does, and starts the next one on the same data.
    void RestartApp() {
        // Saving comes first, since the new run sees only what was stored.
        KavoFramWork::GamePrefs::RealSave();
        KavoFramWork::SingletonTestAccess::Reset<KestinGame::TotalGameCtrl>();
        Restart();
        // The resource root, screen size and event system are set up again for the new run before
        // a window is opened in it.
        GetRuntime().GetService<Engine::ResourceStore>().SetRoot(PELKO_RESOURCES_DIR);
        SetScreen(1080, 1920);
        Engine::EventSystem::Get();
    }
    Panel_GameSetting& Open() {
        Panel_GameSetting* window = Manager().ShowWindow<Panel_GameSetting>();
        // Long enough for the slide to end. A tap before that would be dropped.
        StepSeconds(0.7f);
        return *window;
    }
    void Close() {
        Manager().HideWindow<Panel_GameSetting>(false);
        Step();
    }
    // The knob rests at 60 for on and at -60 for off. Values in between mean it is still moving.
    static float KnobX(PelkoParade::UI::PaintSettingItem& row) {
        return row.itemToggle()->circleIcon()->GetAnchoredPosition().x;
    }
    // Which of the row's two icons shows: "Icon" for on, "IconOff" for off.
    static std::string IconShown(PelkoParade::UI::PaintSettingItem& row) {
        const bool on = row.GetSceneObject()->FindChild("Icon")->GetActiveSelf();
        const bool off = row.GetSceneObject()->FindChild("IconOff")->GetActiveSelf();
        // Equal flags mean both icons show or neither does. Both cases return a text that matches
        // no expected name, so the comparison fails with a readable message.
        return on == off ? "both or none" : on ? "Icon" : "IconOff";
    }

    std::vector<SettingValueChangedArgs> changes;
    // Declared after the list it fills, so it is destroyed first and its handler never outlives
    // that list.
    KavoFramWork::Subscription m_Changes;
};

TEST_F(SettingsWindowTest, WithNothingStoredSoundAndVibrationAreOnAndATabletNeverVibrates) {
    EXPECT_TRUE(UIConfigHelper::GetSoundSwitch());
    EXPECT_TRUE(UIConfigHelper::GetShakeSwitch());
    EXPECT_TRUE(UIConfigHelper::GetMultiSwitch()) << "multi-select too, before any game";
    // At this width the device counts as a tablet, where vibration reads as off even right after
    // it was switched on.
    SetScreen(1536, 1920);
    EXPECT_FALSE(UIConfigHelper::GetShakeSwitch());
    UIConfigHelper::SetShakeSwitch(true);
    EXPECT_FALSE(UIConfigHelper::GetShakeSwitch());
    SetScreen(1080, 1920);
    UIConfigHelper::SetShakeSwitch(false);
    EXPECT_FALSE(UIConfigHelper::GetShakeSwitch());
    // The default passed here is true, so a false answer must come from storage.
    EXPECT_FALSE(KavoFramWork::GamePrefs::GetBool(UIConfigHelper::kShakeSwitchKey, true));
}

TEST_F(SettingsWindowTest, TurningSoundOffStoresItSilencesTheSoundsAndReopensOffWithoutAnimation) {
    KavoFramWork::SoundManager* sounds = KavoFramWork::SoundManager::Instance();
    ASSERT_TRUE(sounds->IsSoundOn());
    Panel_GameSetting& window = Open();
    EXPECT_FLOAT_EQ(KnobX(*window.item_Sound()), 60.0f);
    EXPECT_EQ(IconShown(*window.item_Sound()), "Icon");
    window.item_Sound()->OnClick();
    // The icon changes at once with the tap, while the knob needs time to travel, which is why it
    // is checked again after 0.4 seconds.
    EXPECT_EQ(IconShown(*window.item_Sound()), "IconOff") << "the speaker is crossed out";
    EXPECT_FALSE(KavoFramWork::GamePrefs::GetBool(UIConfigHelper::kSoundSwitchKey, true));
    EXPECT_FALSE(sounds->IsSoundOn());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].settingType, SettingValueChangedArgs::SettingType::sound);
    EXPECT_FALSE(changes[0].switchStatus);
    EXPECT_GT(KnobX(*window.item_Sound()), -60.0f) << "the knob slides";
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(KnobX(*window.item_Sound()), -60.0f);
    Close();
    // A row opened again has to take its state from the stored switch, not from how the window was
    // first built.
    Panel_GameSetting& again = Open();
    EXPECT_FLOAT_EQ(KnobX(*again.item_Sound()), -60.0f);
    EXPECT_EQ(IconShown(*again.item_Sound()), "IconOff");
    again.item_Sound()->OnClick();
    EXPECT_TRUE(sounds->IsSoundOn());
    EXPECT_EQ(IconShown(*again.item_Sound()), "Icon");
}

TEST_F(SettingsWindowTest, TheMultiSelectRowShowsTheStoredSwitchAndATapFlipsIt) {
    // Stored before the controller is created, so that the controller starts out with the switch
    // off.
    KavoFramWork::GamePrefs::SetBool(KestinGame::Pelko::PelkoGameCtrl::kMultiSelectSwitchKey, false);
    KestinGame::TotalGameCtrl::Instance();
    ASSERT_FALSE(UIConfigHelper::GetMultiSwitch());
    Panel_GameSetting& window = Open();
    EXPECT_FLOAT_EQ(KnobX(*window.item_MultiSelect()), -60.0f);
    window.item_MultiSelect()->OnClick();
    EXPECT_TRUE(UIConfigHelper::GetMultiSwitch());
    EXPECT_TRUE(
        KavoFramWork::GamePrefs::GetBool(KestinGame::Pelko::PelkoGameCtrl::kMultiSelectSwitchKey, false));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].settingType, SettingValueChangedArgs::SettingType::multiSelect);
    EXPECT_TRUE(changes[0].switchStatus);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(KnobX(*window.item_MultiSelect()), 60.0f);
}

TEST_F(SettingsWindowTest, TheMultiSelectRowIsKeptAcrossRestartsBeforeAnyGame) {
    // Without a controller the row has to read and write the stored key by itself.
    ASSERT_EQ(KestinGame::TotalGameCtrl::InstanceNotAutoCreate(), nullptr) << "no game played in this run";
    Panel_GameSetting* window = &Open();
    EXPECT_FLOAT_EQ(KnobX(*window->item_MultiSelect()), 60.0f) << "on when nothing is stored";
    // The row starts on, so the first tap stores false and the second, a run later, stores true.
    for (const bool expected : {false, true}) {
        SCOPED_TRACE(expected);
        window->item_MultiSelect()->OnClick();
        // The opposite value is the default, so a key that was never written fails the check.
        EXPECT_EQ(KavoFramWork::GamePrefs::GetBool(KestinGame::Pelko::PelkoGameCtrl::kMultiSelectSwitchKey,
                                                   !expected),
                  expected);
        Close();
        RestartApp();
        // The old pointer belongs to the run that ended, so the window is fetched anew.
        window = &Open();
        EXPECT_FLOAT_EQ(KnobX(*window->item_MultiSelect()), expected ? 60.0f : -60.0f);
    }
}

TEST_F(SettingsWindowTest, TapsDuringTheSlideAreIgnored) {
    Panel_GameSetting* window = Manager().ShowWindow<Panel_GameSetting>();
    // A single step instead of Open leaves the window in the middle of its slide and still locked.
    // The tap must then change no switch and raise no event.
    Step();
    ASSERT_TRUE(window->IsLock());
    window->item_Sound()->OnClick();
    EXPECT_TRUE(UIConfigHelper::GetSoundSwitch());
    EXPECT_TRUE(changes.empty());
}

TEST_F(SettingsWindowTest, TheRowsKeepTheirSideMarginOnPhoneAndTablet) {
    EXPECT_FLOAT_EQ(Panel_GameSetting::SideMargin(1080.0f), 45.0f);
    EXPECT_NEAR(Panel_GameSetting::SideMargin(1536.0f), 134.4f, 1e-3f);
    struct Case {
        int width;
        float margin;
    };
    for (const Case& c : {Case{1080, 45.0f}, Case{1536, 134.4f}}) {
        // The window is dropped so that the next one is built for the new width and does not keep
        // the old layout.
        Manager().DestroyWindow<Panel_GameSetting>();
        SetScreen(c.width, 1920);
        Step();
        Panel_GameSetting& window = Open();
        EXPECT_NEAR(window.scrollView()->GetOffsetMin().x, c.margin, 0.01f) << c.width;
        // Offsets are measured from the parent's edges, so the right and top ones are negative
        // when the area lies inside.
        EXPECT_NEAR(window.scrollView()->GetOffsetMax().x, -c.margin, 0.01f) << c.width;
        EXPECT_FLOAT_EQ(window.scrollView()->GetOffsetMax().y, -250.0f) << "below the top bar";
        EXPECT_FLOAT_EQ(window.scrollView()->GetOffsetMin().y, 160.0f) << "above the version bar";
        // The margin is taken off on both sides: 1080 - 2 × 45 = 990, and 1536 - 2 × 134.4 =
        // 1267.2.
        EXPECT_NEAR(window.scrollView()->GetRect().width, static_cast<float>(c.width) - 2.0f * c.margin,
                    0.05f);
    }
}

}  // namespace
