#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "framework/core/events/CEventManager.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/core/persistence/SaveCommitter.h"
#include "framework/core/persistence/SaveFile.h"
#include "framework/core/persistence/TrellTools.h"
#include "framework/core/tools/StaticTool.h"
#include "framework/ui/BasicGuidePanel.h"
#include "framework/ui/GuideDataProxy.h"
#include "framework/ui/GuideMask.h"
#include "tests/framework/ui/WindowFixture.h"

namespace {

using namespace KavoFramWork;
using Engine::Vector2;
using WindowTestSupport::TutorialPanel;

// A 1080 x 1920 screen with a window manager, a canvas of targets below the tutorial's layer and
// a listener of the mask's click reports.
class GuideTest : public WindowTestSupport::WindowFixture {
protected:
    GuideTest() {
        TrellTools::Init();
        Manager();
        targets = MakeCanvas("Targets");
        CEventManager::Instance()->RegistEvent(CEventType::GUIDE_CLICK_MASK, Listener());
    }
    ~GuideTest() override {
        CEventManager::Instance()->RemoveEvent(CEventType::GUIDE_CLICK_MASK, Listener());
        TutorialPanel::stages = nullptr;
        Game::BasicGuidePanel::SetStepRecorder(nullptr);
    }
    EventHandler Listener() { return EventHandler::Bind(this, &GuideTest::OnReport); }
    void OnReport(IEventData* data) { reports.push_back(StaticTool::Translate<bool>(data).value_or(false)); }

    // A button of 200 x 100 centred at the canvas point (origin at the centre), counting clicks; on
    // the targets' canvas, or on another one (the window manager's root canvas, that a window's
    // mask sees through the same camera).
    Engine::RectTransform* MakeTarget(const std::string& name, Vector2 at, Engine::Canvas* canvas = nullptr) {
        Engine::Canvas* parent = canvas != nullptr ? canvas : targets;
        Engine::Image* image =
            MakeImage(name, parent->GetSceneObject(), at, {200, 100}, Engine::Color::White());
        auto* button = image->GetSceneObject()->AddComponent<Engine::Button>();
        button->GetOnClick().AddListener([this, name] { clicks.push_back(name); });
        return &image->GetRectTransform();
    }
    // A free-standing mask over the whole canvas, on a canvas above the targets.
    GuideMask* MakeMask() {
        Engine::Canvas* top = MakeCanvas("MaskCanvas");
        top->SetSortingOrder(10);
        Engine::RectTransform* rect = MakeRect("Mask", top->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {0.5f, 0.5f}, {}, {1080, 1920});
        auto* mask = rect->GetSceneObject()->AddComponent<GuideMask>();
        mask->SetColor({0, 0, 0, 0.5f});
        mask->Init();
        Step();  // the mask listens from the frame after it was enabled
        return mask;
    }
    // A mouse click at the canvas point (origin at the centre; the screen is the canvas size).
    void Click(Vector2 at) {
        Vector2 screen{at.x + 540, at.y + 960};
        Engine::Input::System().OnMouseButton(0, true, screen);
        Step();
        Engine::Input::System().OnMouseButton(0, false, screen);
        Step();
    }

    Engine::Canvas* targets = nullptr;
    std::vector<bool> reports;
    std::vector<std::string> clicks;
};

TEST_F(GuideTest, TheMeshIsFourBandsAroundTheHoleAndOneQuadOverIt) {
    GuideMask* mask = MakeMask();
    EXPECT_EQ(mask->GetMesh().GetCurrentVertCount(), 0);  // no target: nothing drawn

    mask->SetTarget(MakeTarget("Play", {100, -200}));
    const Engine::VertexHelper& mesh = mask->GetMesh();
    ASSERT_EQ(mesh.GetCurrentVertCount(), 12);
    const std::vector<int> expected{2, 0, 1, 2, 1, 3, 3, 1, 7, 3, 7, 5,  5,  7,  6,
                                    5, 6, 4, 4, 6, 0, 4, 0, 2, 8, 9, 10, 10, 11, 8};
    EXPECT_EQ(mesh.GetIndices(), expected);
    const std::vector<Vector2> corners{{-540, 960}, {540, 960},  {0, -150},    {200, -150},
                                       {0, -250},   {200, -250}, {-540, -960}, {540, -960},
                                       {0, -150},   {0, -250},   {200, -250},  {200, -150}};
    const std::vector<Vector2> uvs{{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (int i = 0; i < 12; ++i) {
        Engine::UIVertex vertex = mesh.GetVertex(i);
        EXPECT_NEAR(vertex.position.x, corners[static_cast<std::size_t>(i)].x, 1e-3) << i;
        EXPECT_NEAR(vertex.position.y, corners[static_cast<std::size_t>(i)].y, 1e-3) << i;
        Vector2 uv = i < 8 ? Vector2{0, 0} : uvs[static_cast<std::size_t>(i - 8)];
        EXPECT_EQ(vertex.uv0.x, uv.x) << i;
        EXPECT_EQ(vertex.uv0.y, uv.y) << i;
        EXPECT_EQ(vertex.color, (Engine::Color32{0, 0, 0, 128})) << i;
    }
    EXPECT_NEAR(mask->Bounds().GetMin().x, 0, 1e-3);
    EXPECT_NEAR(mask->Bounds().GetMax().y, -150, 1e-3);
}

// Each row: where the pointer is, whether the mask takes it and what it records as the hit.
TEST_F(GuideTest, HitTestsFollowTheHoleAndTheTarget) {
    GuideMask* mask = MakeMask();
    Engine::RectTransform* target = MakeTarget("Play", {0, 0});
    struct Row {
        const char* what;
        bool withTarget;
        bool targetActive;
        bool rayStop;
        Vector2 screen;
        bool takes;
        bool hit;
    };
    const Row rows[] = {
        {"no target", false, true, true, {100, 100}, true, true},
        {"inside, rayStop", true, true, true, {540, 960}, true, true},
        {"inside, passing", true, true, false, {540, 960}, false, true},
        {"outside", true, true, true, {100, 100}, true, false},
        {"inactive target", true, false, true, {100, 100}, true, true},
    };
    for (const Row& row : rows) {
        target->GetSceneObject()->SetActive(row.targetActive);
        mask->SetTarget(row.withTarget ? target : nullptr);
        mask->rayStop = row.rayStop;
        EXPECT_EQ(mask->Raycast(row.screen, nullptr), row.takes) << row.what;
        Step();
        Engine::Input::System().OnMouseButton(0, true, row.screen);
        Step();
        Engine::Input::System().OnMouseButton(0, false, row.screen);
        Step();
        ASSERT_FALSE(reports.empty()) << row.what;
        EXPECT_EQ(reports.back(), row.hit) << row.what;
    }
}

TEST_F(GuideTest, AClickInTheHoleReachesTheTargetOnlyWithoutRayStop) {
    GuideMask* mask = MakeMask();
    mask->SetTarget(MakeTarget("Play", {0, 0}));
    Click({0, 0});
    EXPECT_EQ(reports, (std::vector<bool>{true}));
    EXPECT_TRUE(clicks.empty());

    mask->rayStop = false;
    Click({0, 0});
    EXPECT_EQ(reports, (std::vector<bool>{true, true}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));

    Click({300, 600});
    EXPECT_EQ(reports, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(GuideTest, OnlyAPressSeenWhileListeningArmsARelease) {
    GuideMask* mask = MakeMask();
    mask->SetTarget(MakeTarget("Play", {0, 0}));
    Engine::Input::System().OnMouseButton(0, false, {540, 960});
    Step();
    EXPECT_TRUE(reports.empty());  // a release without a press

    mask->GetSceneObject()->SetActive(false);
    mask->GetSceneObject()->SetActive(true);
    Click({0, 0});  // pressed in the frame the mask was enabled in
    EXPECT_TRUE(reports.empty());
    Click({0, 0});
    EXPECT_EQ(reports, (std::vector<bool>{true}));

    mask->sendClickMessage = false;
    Click({0, 0});
    Engine::Input::System().OnMouseButton(0, true, {540, 960});  // a held press, released later
    Engine::Input::System().OnMouseButton(0, false, {540, 960});
    Step();
    EXPECT_EQ(reports, (std::vector<bool>{true, false, false}));
}

TEST_F(GuideTest, TheHoleFollowsAMovingTarget) {
    GuideMask* mask = MakeMask();
    Engine::RectTransform* target = MakeTarget("Play", {0, 0});
    mask->SetTarget(target);
    Step();
    target->SetAnchoredPosition({300, 400});
    Step();
    EXPECT_NEAR(mask->TargetMin().x, 200, 1e-3);
    EXPECT_NEAR(mask->TargetMax().y, 450, 1e-3);
    EXPECT_NEAR(mask->GetMesh().GetVertex(3).position.x, 400, 1e-3);
}

// Three steps: the first on a button that passes by itself, the second waiting for the test to
// move on, the third an AlwaysPass step that the back key passes.
TEST_F(GuideTest, APanelRunsItsStepsAndRecordsTheFinishedTutorial) {
    MakeTarget("Play", {0, 0}, Manager().Root());
    std::vector<std::string> log;
    TutorialPanel::stages = [&](TutorialPanel& panel) {
        panel.AddStep(
            nullptr, "Play", GuideType::EnForce, [&] { log.push_back("play done"); }, true);
        panel.AddStep(
            nullptr, "Missing", GuideType::EnForce, [&] { log.push_back("second done"); }, false);
        panel.AddStep(
            GuideType::AlwaysPass, [&] { log.push_back("third done"); }, false);
    };
    std::vector<std::string> recorded;
    Game::BasicGuidePanel::SetStepRecorder([&](const std::string& name) { recorded.push_back(name); });
    TutorialPanel* panel = Manager().PreLoadWindow<TutorialPanel>();
    ASSERT_NE(panel, nullptr);
    panel->guideBeginAct = [&](int index) { log.push_back("begin " + std::to_string(index)); };
    panel->guideFailedAct = [&](int index) { log.push_back("failed " + std::to_string(index)); };
    Manager().ShowWindow<TutorialPanel>(false);
    Step();
    EXPECT_EQ(panel->CurrentStep(), 0);

    Click({400, 800});  // outside the hole
    Click({0, 0});
    EXPECT_EQ(panel->CurrentStep(), 1);
    Click({400, 800});  // the missing target takes every click as a hit, but does not move on
    EXPECT_EQ(panel->CurrentStep(), 1);
    PressBack();  // an EnForce step ignores the back key
    EXPECT_EQ(panel->CurrentStep(), 1);
    CEventManager::Instance()->DispatchEvent(CEventType::GUIDE_NEXT_STEP);
    EXPECT_EQ(panel->CurrentStep(), 2);
    EXPECT_TRUE(recorded.empty());
    PressBack();
    EXPECT_EQ(recorded, (std::vector<std::string>{"TutorialPanel(Clone)"}));
    Step(30);
    EXPECT_FALSE(Manager().IsWindowShown<TutorialPanel>());
    EXPECT_EQ(log, (std::vector<std::string>{"begin 0", "failed 0", "play done", "begin 1", "second done",
                                             "begin 2"}));
}

TEST_F(GuideTest, TheProxyRecordsEachTutorialOnce) {
    GuideDataProxy proxy;
    EXPECT_TRUE(proxy.IsFinishedGuideStep("first"));  // no record yet
    proxy.AddGuideStep("first");                      // nor a place to put it
    proxy.Init();
    proxy.Load();
    EXPECT_FALSE(proxy.IsFinishedGuideStep("first"));
    proxy.AddGuideStep("first");
    KavoFramWork::SaveCommitter* committer = KavoFramWork::SaveCommitter::Instance();
    committer->CommitNow();
    std::string path = SaveFile::GetPlayerSavePath(GuideDataProxy::SavePath);
    ASSERT_TRUE(FileUtil::Exists(path));
    FileUtil::DeleteFile(path);
    proxy.AddGuideStep("first");
    EXPECT_FALSE(committer->IsPending());  // a known name writes nothing

    GuideDataProxy reader;
    reader.Init();
    proxy.AddGuideStep("second");
    committer->CommitNow();
    reader.Load();
    EXPECT_TRUE(reader.IsFinishedGuideStep("first"));
    EXPECT_TRUE(reader.IsFinishedGuideStep("second"));
}

}  // namespace
