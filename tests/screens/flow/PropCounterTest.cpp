/*
 * Checks the counter that shows how much of a prop the player owns, and a button that can look
 * grey. The number format is tested as a plain function. The rest builds small node trees in code,
 * taps them at screen positions and reads the text, the sound state and the active nodes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/ui/EmptyImage.h"
#include "framework/ui/SoundManager.h"
#include "screens/flow/GrayBgBtn.h"
#include "screens/flow/PopBaseComponent.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/screens/support/UINodes.h"
#include "tests/support/EngineFixture.h"

namespace {

using PelkoParade::UI::GrayBgBtn;
using PelkoParade::UI::PopBaseComponent;
using ScreenTests::UINodes;

TEST(PropCountShowTxtTest, CountsAreShortenedToThousandsWithTheirFirstDecimalCut) {
    // Below 10000 the number stays whole, negatives included. From 10000 it shows thousands with
    // one decimal, cut and not rounded: 12345 gives 12.3K and 99999 gives 99.9K. From 100000 the
    // decimal goes, and 999K is the ceiling, even for 5000000.
    const std::vector<std::pair<int, std::string>> cases{
        {-5, "-5"},       {0, "0"},         {9999, "9999"},   {10000, "10.0K"},
        {10099, "10.0K"}, {10100, "10.1K"}, {12345, "12.3K"}, {99999, "99.9K"},
        {100000, "100K"}, {998999, "998K"}, {999000, "999K"}, {5000000, "999K"},
    };
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(PopBaseComponent::GetPropCountShowTxt(count), text) << count;
    }
}

class PropCounterTest : public ScreenTests::ScreenFixture<TestSupport::EngineFixture> {
protected:
    PropCounterTest() {
        Engine::SceneObject* canvas = UINodes::Canvas();
        Engine::SceneObject* gems = UINodes::Node("Gems", canvas, {0, 0}, {280, 96});
        UINodes::Node("Icon", gems, {-100, 0}, {80, 80});
        UINodes::Node("Num", gems, {0, 0}, {120, 80})->AddComponent<Engine::Text>();
        Engine::SceneObject* button = UINodes::Node("Button", gems, {0, 0}, {280, 96});
        button->AddComponent<KavoFramWork::EmptyImage>();
        button->AddComponent<KavoFramWork::ScaleButton>()->m_soundName = "";
        // The children are in place before the counter is added and initialised, because it is
        // handed nothing but its own node.
        counter = gems->AddComponent<PopBaseComponent>();
        counter->Init();
    }
    bool ClickSoundPlays() {
        return KavoFramWork::SoundManager::Instance()->IsSoundPlaying("UI_Click_Button");
    }

    PopBaseComponent* counter = nullptr;
};

TEST_F(PropCounterTest, ATapRunsTheHandlerWithTheClickSoundAndWithoutAHandlerStaysSilent) {
    counter->SetShowNum(123456);
    EXPECT_EQ(counter->numTxt()->GetText(), "123K");
    Tap({540, 960});
    // No handler is set yet, so the tap must not start the click sound.
    EXPECT_FALSE(ClickSoundPlays());
    int taps = 0;
    bool soundWithTap = false;
    counter->clickHandle = [&] {
        ++taps;
        // Read inside the handler, which proves that the sound has started by the time the handler
        // runs.
        soundWithTap = ClickSoundPlays();
    };
    Tap({540, 960});
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(soundWithTap);
}

TEST_F(PropCounterTest, AGreyButtonChangesItsLookAndStillClicks) {
    Engine::SceneObject* node = UINodes::Node("Unlock", UINodes::Canvas(), {0, -400}, {400, 140});
    node->AddComponent<KavoFramWork::EmptyImage>();
    Engine::SceneObject* normal = UINodes::Node("Normal", node, {0, 0}, {400, 140});
    Engine::SceneObject* gray = UINodes::Node("Gray", node, {0, 0}, {400, 140});
    auto* button = node->AddComponent<GrayBgBtn>();
    int clicks = 0;
    button->GetOnClick().AddListener([&clicks] { ++clicks; });
    button->SetGray(true);
    EXPECT_FALSE(normal->GetActiveSelf());
    EXPECT_TRUE(gray->GetActiveSelf());
    // The node sits 400 below the centre at (540, 960), which puts its middle at y = 560. Both
    // looks swap as child nodes, while the listener stays on the parent and so still hears the
    // tap.
    Tap({540, 560});
    EXPECT_EQ(clicks, 1);
    button->SetGray(false);
    EXPECT_TRUE(normal->GetActiveSelf());
    EXPECT_FALSE(gray->GetActiveSelf());
}

}  // namespace
