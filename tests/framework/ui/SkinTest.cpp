/*
 * Drives the skin manager and checks how agents on images answer a skin change, reading the result
 * back from the image's colour, its enabled state or the object's active state. The fixture plays
 * the background: the manager asks it for a skin id through a callback, and the change event fills
 * a list of skins in order. Changes come from a direct TryChangeSkin, from a minute of clock time
 * or from the resume callback. Stepping frames lets fades and the timed check run, so colours are
 * compared after a step unless the agent is expected to switch at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/core/events/UIBridge.h"
#include "framework/core/kernel/GameSystem.h"
#include "framework/ui/UISkinAgent.h"
#include "framework/ui/UISkinAgent_Active.h"
#include "framework/ui/UISkinManager.h"
#include "tests/framework/ui/ControlsFixture.h"

namespace {

using namespace PelkoParade;
using Engine::Color;

const Color kNight{0.1f, 0.1f, 0.3f, 1};
const Color kSun{1, 0.8f, 0.2f, 1};

// Skin agents on images; the background's skin id is the test's.
class SkinTest : public WindowTestSupport::ControlsFixture {
protected:
    SkinTest() {
        // The callback reads the member when it is called, so a test changes the background by
        // assigning backgroundSkin and need not set the source again.
        UISkinManager::SetSkinIdSource([this] { return backgroundSkin; });
        canvas = MakeCanvas();
        changed = KestinGame::UIBridge::OnUISkinChanged.Subscribe(
            [this](const std::shared_ptr<KestinGame::UISkinChangedArgs>& args) {
                events.push_back(args->newSkinType);
            });
    }
    // The callback holds this, and the manager is reached through a static instance, so it must be
    // cleared before the fixture is gone.
    ~SkinTest() override { UISkinManager::SetSkinIdSource(nullptr); }

    UISkinAgent* MakeColorAgent(const char* name) {
        Engine::Image* image = MakeImage(name, canvas->GetSceneObject(), {0, 0}, {100, 100}, Color::White());
        // The object is inactive while the agent is added and its list filled, so the activation
        // below already finds the entries.
        image->GetSceneObject()->SetActive(false);
        auto* agent = image->GetSceneObject()->AddComponent<UISkinAgent>();
        // Skin_0, Skin_4 and Skin_5 have no entry here; tests use them for the case where the
        // white of the image stays.
        agent->m_SkinInfoList = {{UISkinType::Skin_1, kNight}, {UISkinType::Skin_2, kSun}};
        image->GetSceneObject()->SetActive(true);
        return agent;
    }
    static Color ColorOf(const Engine::Component* agent) {
        return agent->GetSceneObject()->GetComponent<Engine::Image>()->GetColor();
    }
    static UISkinManager& Skins() { return *UISkinManager::Instance(); }

    int backgroundSkin = 0;
    Engine::Canvas* canvas = nullptr;
    std::vector<UISkinType> events;
    // Declared after events and so destroyed before it: the handler writes to that list.
    KavoFramWork::Subscription changed;
};

TEST_F(SkinTest, AShownAgentFadesAndAHiddenOneCatchesUpWhenShown) {
    UISkinAgent* shown = MakeColorAgent("shown");
    UISkinAgent* hidden = MakeColorAgent("hidden");
    hidden->GetSceneObject()->SetActive(false);
    Skins().TryChangeSkin(UISkinType::Skin_1);
    EXPECT_EQ(events, (std::vector<UISkinType>{UISkinType::Skin_1}));
    EXPECT_TRUE(shown->IsFading());
    Step(4);  // part of the way
    Color between = ColorOf(shown);
    // Red runs from 1 for white down to 0.1 for the night colour, so a running fade lies strictly
    // between the two.
    EXPECT_LT(between.r, 1.0f);
    EXPECT_GT(between.r, kNight.r);
    Step(8);  // about 0.15 s in all
    // After twelve frames the colour must be equal, not merely near: the fade has to end on the
    // entry's own value.
    EXPECT_EQ(ColorOf(shown), kNight);
    // An inactive agent is left alone by the change. It takes the current skin's colour when it is
    // activated, in one go and without a fade.
    EXPECT_EQ(ColorOf(hidden), Color::White());
    hidden->GetSceneObject()->SetActive(true);
    EXPECT_EQ(ColorOf(hidden), kNight);
    EXPECT_FALSE(hidden->IsFading());
}

TEST_F(SkinTest, TheSameSkinChangesNothingAndAMissingEntryKeepsTheColour) {
    UISkinAgent* agent = MakeColorAgent("agent");
    // Skin_0 is the skin at the start, so this is no change: no event and no fade.
    Skins().TryChangeSkin(UISkinType::Skin_0);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(agent->IsFading());
    // The skin does change here, so the agent's type moves on to Skin_4 although its colour has
    // nothing to move to.
    Skins().TryChangeSkin(UISkinType::Skin_4);
    Step(20);
    EXPECT_EQ(ColorOf(agent), Color::White());
    EXPECT_EQ(agent->GetCurrentSkinType(), UISkinType::Skin_4);
    EXPECT_EQ(agent->TryGetSkinTypeColor(UISkinType::Skin_2), std::make_pair(kSun, true));
    // The second half of the pair tells whether an entry was found; a miss comes back as white
    // with false.
    EXPECT_EQ(agent->TryGetSkinTypeColor(UISkinType::Skin_5), std::make_pair(Color::White(), false));
}

TEST_F(SkinTest, ActiveAgentsShowAndHideTheirParts) {
    Engine::Image* badge = MakeImage("badge", canvas->GetSceneObject(), {0, 0}, {50, 50}, Color::White());
    // This agent switches the image's enabled flag, while the Pro agent below switches the active
    // state of the whole object.
    auto* graphicAgent = badge->GetSceneObject()->AddComponent<UISkinAgent_Active>();
    graphicAgent->m_SkinInfoList = {{UISkinType::Skin_1, false}};
    Engine::Image* moon = MakeImage("moon", canvas->GetSceneObject(), {0, 0}, {50, 50}, Color::White());
    auto* objectAgent = moon->GetSceneObject()->AddComponent<UISkinAgent_Active_Pro>();
    objectAgent->m_SkinInfoList = {{UISkinType::Skin_0, false}, {UISkinType::Skin_1, true}};
    // Hidden after the agent was added, so the change has to reach an agent whose own object is
    // inactive. Nothing else would show the moon again.
    moon->GetSceneObject()->SetActive(false);

    Skins().TryChangeSkin(UISkinType::Skin_1);
    EXPECT_FALSE(badge->GetEnabled());
    EXPECT_TRUE(moon->GetSceneObject()->GetActiveSelf());  // shown although it was hidden
    Skins().TryChangeSkin(UISkinType::Skin_0);
    EXPECT_FALSE(moon->GetSceneObject()->GetActiveSelf());
    EXPECT_FALSE(badge->GetEnabled());  // no entry for this skin
}

TEST_F(SkinTest, TheSkinFollowsTheBackgroundOnResumeAndEveryMinute) {
    MakeColorAgent("agent");
    backgroundSkin = 2;
    // Quarter-second frames keep the count small: 236 x 0.25 = 59 s is just short of the minute,
    // and six more frames make 60.5 s.
    GetClock().SetStep(0.25);
    Step(236);  // 59 s
    EXPECT_EQ(Skins().CurrentSkinType(), UISkinType::Skin_0);
    Step(6);
    EXPECT_EQ(Skins().CurrentSkinType(), UISkinType::Skin_2);
    backgroundSkin = 3;
    // True is the pause, which must leave the skin alone; false is the resume, which reads the
    // background at once instead of waiting for the next minute.
    KavoFramWork::GameSystem::onApplicationPauseCallbackAlways.Invoke(true);
    EXPECT_EQ(Skins().CurrentSkinType(), UISkinType::Skin_2);
    KavoFramWork::GameSystem::onApplicationPauseCallbackAlways.Invoke(false);
    EXPECT_EQ(Skins().CurrentSkinType(), UISkinType::Skin_3);
    EXPECT_EQ(events, (std::vector<UISkinType>{UISkinType::Skin_2, UISkinType::Skin_3}));
}

}  // namespace
