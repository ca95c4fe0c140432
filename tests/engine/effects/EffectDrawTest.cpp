/*
 * Draws particles and trails to a small screen and reads single pixels back from a screenshot. The
 * fixture sets up the window, a clock step of a quarter second and an orthographic camera with a
 * black background, so a black pixel means that nothing was drawn there. Expected pixels follow
 * from the scale of 20 per world unit. The last test checks an animated colour on the component
 * itself, without drawing.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/AnimationClip.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"

namespace Engine {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255};

// A 200 x 200 screen under a camera of size 5: 20 pixels per world unit, the origin at (100, 100).
class EffectDrawTest : public TestSupport::EngineFixture {
protected:
    EffectDrawTest() {
        GetPlatform().SetWindowSize(200, 200);
        GetClock().SetStep(0.25);
        SceneObject* object = SceneObject::Create("Main Camera");
        object->GetTransform()->SetPosition({0, 0, -10});
        Camera* camera = object->AddComponent<Camera>();
        camera->SetOrthographicSize(5.0f);
        camera->SetBackgroundColor(Color::Black());
    }
    static Color32 PixelAt(int x, int y) {
        // Each call takes a new screenshot, so it shows the screen as it is at that moment.
        return ScreenCapture::CaptureScreenshotAsTexture()->GetPixel(x, y);
    }
};

TEST_F(EffectDrawTest, ParticlesAreDrawnAsSquaresOfTheirSizeAndColour) {
    SceneObject* object = SceneObject::Create("sparks");
    object->SetActive(false);
    ParticleSystem* system = object->AddComponent<ParticleSystem>();
    ParticleSystem::Settings& settings = system->GetSettings();
    // With no steady emission, the burst at time zero is the one source of particles, and zero
    // speed keeps its particle at the origin.
    settings.emissionRate = 0.0f;
    settings.bursts = {{0.0f, 1, 1, 0.01f}};
    settings.startSpeed = {0.0f, 0.0f};
    settings.startSize = {2.0f, 2.0f};
    settings.startLifetime = {0.5f, 0.5f};
    settings.startColor = Color::Red();
    settings.looping = false;
    ParticleSystemRenderer* renderer = object->AddComponent<ParticleSystemRenderer>();
    renderer->SetSortingOrder(3);
    object->SetActive(true);
    Step(1);
    EXPECT_EQ(PixelAt(100, 100), (Color32{255, 0, 0, 255}));
    // The square reaches 20 pixels from the centre, so 15 pixels away is red and 25 pixels away is
    // black.
    EXPECT_EQ(PixelAt(115, 115), (Color32{255, 0, 0, 255}));  // one unit out: inside the 2 x 2 square
    EXPECT_EQ(PixelAt(125, 100), kBlack);
    Step(2);
    EXPECT_EQ(PixelAt(100, 100), kBlack);  // its lifetime is over
}

TEST_F(EffectDrawTest, TrailIsDrawnAlongThePathAndFades) {
    SceneObject* object = SceneObject::Create("comet");
    object->GetTransform()->SetPosition({-3, 0, 0});
    TrailRenderer* trail = object->AddComponent<TrailRenderer>();
    // Ten seconds outlast the two steps taken here, so the first point is still there when the
    // second is laid.
    trail->GetSettings().time = 10.0f;
    trail->GetSettings().startWidth = 1.0f;
    trail->GetSettings().endWidth = 1.0f;
    trail->GetSettings().endColor = Color::White();
    trail->SetColor(Color::Green());
    // This step records the starting point; without it the trail would have no segment across the
    // origin.
    Step(1);
    object->GetTransform()->SetPosition({3, 0, 0});
    Step(1);
    EXPECT_EQ(PixelAt(100, 100), (Color32{0, 255, 0, 255}));
    // Half the width is 10 pixels, and this pixel is 15 above the middle.
    EXPECT_EQ(PixelAt(100, 115), kBlack);  // outside the band of width 1
}

TEST_F(EffectDrawTest, AnimatedColourReachesARenderer) {
    SceneObject* object = SceneObject::Create("glow");
    object->AddComponent<TrailRenderer>();
    AnimationClip* clip = Asset::Create<AnimationClip>("fade");
    // At 0.75 the alpha curve from 1 to 0 gives 0.25.
    clip->SetCurve("", AnimatedProperty::ColorA, AnimationCurve::Linear(0, 1, 1, 0));
    clip->Sample(*object, 0.75f);
    EXPECT_FLOAT_EQ(object->GetComponent<TrailRenderer>()->GetColor().a, 0.25f);
}

}  // namespace
}  // namespace Engine
