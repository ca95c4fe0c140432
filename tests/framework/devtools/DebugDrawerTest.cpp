/*
 * Checks the two debug drawers by rendering frames and reading pixels back, and by looking at the
 * mark list directly. GLDrawer is reached through static calls: handlers added to onDraw issue the
 * shapes, and they run when a capture renders. PointDownMarkDrawer is a component on the camera's
 * object that turns mouse presses into rings. With 20 pixels per world unit and the origin at
 * pixel (100, 100), world positions convert by hand in the expectations.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PreferenceStore.h"
#include "framework/core/tools/ColorTools.h"
#include "framework/devtools/GLDrawer.h"
#include "framework/devtools/PointDownMarkDrawer.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace KavoFramWork;
using Engine::Vector2;
using RenderTestSupport::kBlack;
using RenderTestSupport::kRed;
using RenderTestSupport::kWhite;

// A 200 x 200 screen seen by a main camera of size 5 at the origin: 20 pixels per world unit.
class DebugDrawerTest : public RenderTestSupport::RenderFixture {
protected:
    DebugDrawerTest() { camera = MakeCamera(); }
    // onDraw is static and outlives the test, while a handler may capture test locals by
    // reference, so it is emptied before another test can draw.
    ~DebugDrawerTest() override { GLDrawer::onDraw.Clear(); }
    // The pixel (from the bottom-left) of a fresh capture.
    Engine::Color32 PixelAt(int x, int y) {
        Engine::Texture2D* shot = Capture();
        Engine::Color32 pixel = shot->GetPixel(x, y);
        Engine::Object::DestroyImmediate(shot);
        return pixel;
    }
    Engine::Camera* camera = nullptr;
};

TEST_F(DebugDrawerTest, ShapesAreDrawnInTheirCoordinateSpaceAndTheColourResetsEveryFrame) {
    GLDrawer::Init();
    ASSERT_NE(GLDrawer::Instance(), nullptr);
    GLDrawer::Init();  // a second call keeps the one drawer
    std::vector<Engine::Color> colours;
    GLDrawer::onDraw.Add(KavoFramWork::Action<>::Handler::From([&] {
        GLDrawer::DrawBox({50, 50}, 20, 20);  // white by default, in pixels
        GLDrawer::SetColor({1, 0, 0, 1});
        GLDrawer::SetCoordsType(CoordsType::World);
        GLDrawer::DrawCircle({2.5f, 2.5f}, 1);  // world (2.5, 2.5) is pixel (150, 150)
        GLDrawer::SetCoordsType(CoordsType::Ortho);
        // Ortho runs from 0 to 1 over the screen: the corners are pixels (180, 20), (200, 20) and
        // (200, 40), so (198, 25) is inside.
        GLDrawer::DrawTriangle({0.9f, 0.1f}, {1.0f, 0.1f}, {1.0f, 0.2f});
        GLDrawer::DrawLine({0.1f, 0.9f}, {0.1f, 0.9f}, 5);  // equal points: zero width
    }));
    EXPECT_EQ(PixelAt(50, 50), kWhite);
    // A box 20 wide centred on 50 ends at 60; one that started at 50 would light this pixel.
    EXPECT_EQ(PixelAt(65, 50), kBlack);
    EXPECT_EQ(PixelAt(150, 150), kRed);
    EXPECT_EQ(PixelAt(150, 173), kBlack);  // outside the radius of 20 pixels
    EXPECT_EQ(PixelAt(198, 25), kRed);
    EXPECT_EQ(PixelAt(20, 180), kBlack);
}

TEST_F(DebugDrawerTest, ALineIsAtLeastOnePixelWide) {
    GLDrawer::Init();
    GLDrawer::onDraw.Add(KavoFramWork::Action<>::Handler::From([] {
        GLDrawer::DrawLine({10, 100}, {190, 100}, 0.1f);
    }));
    Engine::Texture2D* shot = Capture();
    int lit = 0;
    // Ten rows around the line are counted in one column, so both a line that vanished and one
    // that grew too thick fail.
    for (int y = 95; y < 105; ++y) {
        lit += shot->GetPixel(100, y) == kWhite ? 1 : 0;
    }
    Engine::Object::DestroyImmediate(shot);
    EXPECT_EQ(lit, 1);
}

TEST_F(DebugDrawerTest, UnbalancedBatchesAreLoggedAndAnOpenOneIsClosed) {
    GLDrawer::Init();
    TestSupport::LogCapture log;
    GLDrawer::onDraw.Add(KavoFramWork::Action<>::Handler::From([] {
        // Three mistakes in one frame: an end without a begin, a begin inside a batch, and a batch
        // left open when the handler returns.
        GLDrawer::EndBatch();
        GLDrawer::BeginBatch();
        GLDrawer::BeginBatch();
        GLDrawer::DrawBox({100, 100}, 40, 40);
        EXPECT_TRUE(GLDrawer::IsGLBegin());  // the box did not close the batch's run
    }));
    // The capture runs the handler, so it has to come before the log and the state are checked.
    EXPECT_EQ(PixelAt(100, 100), kWhite);
    EXPECT_FALSE(GLDrawer::IsGLBegin());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "you are not in batch now"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "you are in batch"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "you should call EndBatch()"));
}

TEST_F(DebugDrawerTest, InitWithoutAMainCameraLeavesNoDrawer) {
    Engine::Object::DestroyImmediate(camera->GetSceneObject());
    TestSupport::LogCapture log;
    GLDrawer::Init();
    EXPECT_EQ(GLDrawer::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "can't find main camera"));
}

// A mark drawer with a colour key of its own, which it writes back.
class KeyedMarkDrawer final : public cBaseMarkDrawer<KeyedMarkDrawer> {
protected:
    std::string GetSaveKey_Color() const override { return "TestMarkColor"; }
};

TEST_F(DebugDrawerTest, MarksKeepTheirSegmentsAndColoursAsAsked) {
    auto* drawer = camera->GetSceneObject()->AddComponent<PointDownMarkDrawer>();
    EXPECT_EQ(drawer->color(), (Engine::Color{1, 0, 0, 1}));
    struct Row {
        int asked;
        std::size_t points;
    };
    // Counts of zero or less fall back to 36 points, and a positive count below 3 is raised to 3,
    // the fewest that enclose an area; 5 is kept.
    for (Row row : {Row{0, 36}, Row{-4, 36}, Row{2, 3}, Row{5, 5}}) {
        drawer->DrawCircle({0, 0, 0}, 1, 0, 4, row.asked, std::nullopt);
        EXPECT_EQ(drawer->Marks().back().vertices_inner.size(), row.points) << row.asked;
        EXPECT_EQ(drawer->Marks().back().vertices_outter.size(), row.points) << row.asked;
    }
    // A ring 4 pixels wide is 0.2 world units: its inner and outer points straddle the radius.
    EXPECT_NEAR(drawer->Marks().back().vertices_inner[0].x, 0.9f, 1e-4);
    EXPECT_NEAR(drawer->Marks().back().vertices_outter[0].x, 1.1f, 1e-4);

    drawer->SetColor({1, 0, 0, 1.000001f});  // closer than the threshold: nothing changes
    EXPECT_EQ(drawer->Marks().front().color, (Engine::Color{1, 0, 0, 1}));
    drawer->SetColor({0, 0, 1, 1});
    for (const CircleInfo& mark : drawer->Marks()) {
        EXPECT_EQ(mark.color, (Engine::Color{0, 0, 1, 1}));
    }

    Engine::Object::DestroyImmediate(drawer);  // the default key is only read
    EXPECT_FALSE(Engine::PreferenceStore::Get().HasKey(PointDownMarkDrawer::kDefaultColorKey));
    // The text holds red, green, blue and alpha as hex pairs: 00FF00FF reads as (0, 1, 0, 1), and
    // blue comes back as 0000FFFF.
    Engine::PreferenceStore::Get().SetString("TestMarkColor", "00FF00FF");
    auto* keyed = camera->GetSceneObject()->AddComponent<KeyedMarkDrawer>();
    EXPECT_EQ(keyed->color(), (Engine::Color{0, 1, 0, 1}));
    keyed->SetColor({0, 0, 1, 1});
    Engine::Object::DestroyImmediate(keyed);
    EXPECT_EQ(Engine::PreferenceStore::Get().GetString("TestMarkColor"), "0000FFFF");
}

TEST_F(DebugDrawerTest, PressesRingPointsAndTheSecondaryButtonClearsThem) {
    auto* drawer = camera->GetSceneObject()->AddComponent<PointDownMarkDrawer>();
    // Each edge gets a Step of its own, so the component sees the press and the release in
    // separate frames.
    auto press = [&](int button, Vector2 at) {
        Engine::Input::System().OnMouseButton(button, true, at);
        Step();
        Engine::Input::System().OnMouseButton(button, false, at);
        Step();
    };
    press(0, {100, 100});
    ASSERT_EQ(drawer->Marks().size(), 1u);
    EXPECT_TRUE(drawer->draw());
    drawer->ClearAll();
    press(0, {60, 60});
    // The reference is valid only until the secondary press below empties the list. Pixel 60 is 40
    // left of the centre, so x is -40 / 20 = -2.
    const CircleInfo& mark = drawer->Marks().front();
    EXPECT_NEAR(mark.radius, 5.0f, 1e-4);  // 100 pixels
    EXPECT_NEAR(mark.WidthInWorld(), 0.03f, 1e-4);
    EXPECT_NEAR(mark.pos.x, -2.0f, 1e-4);

    press(1, {60, 60});
    EXPECT_TRUE(drawer->Marks().empty());
    EXPECT_FALSE(drawer->draw());
    press(0, {-5, 60});  // off the screen
    EXPECT_TRUE(drawer->Marks().empty());
    // The secondary press switched drawing off; a new primary press switches it on again.
    press(0, {60, 60});
    EXPECT_TRUE(drawer->draw());
}

TEST_F(DebugDrawerTest, ARingIsDrawnOverThePictureShiftedByTheOffset) {
    auto* drawer = camera->GetSceneObject()->AddComponent<PointDownMarkDrawer>();
    drawer->SetDraw(true);
    drawer->DrawCircle({0, 0, 0}, 2, 0, 10, 72, std::nullopt);  // 40 pixels, 10 wide
    EXPECT_EQ(PixelAt(140, 100), kRed);
    EXPECT_EQ(PixelAt(100, 100), kBlack);
    // One world unit is 20 pixels, so the centre moves to (120, 100): the ring's right side is now
    // at 160, and 140 falls in its hollow.
    drawer->RefreshAllPos({1, 0, 0});
    EXPECT_EQ(PixelAt(160, 100), kRed);
    EXPECT_EQ(PixelAt(140, 100), kBlack);
    drawer->SetDraw(false);
    EXPECT_EQ(PixelAt(160, 100), kBlack);
}

}  // namespace
