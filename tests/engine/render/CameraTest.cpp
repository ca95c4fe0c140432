/*
 * Checks how a camera maps points between world, viewport and screen, where its pixel size comes
 * from, which camera counts as the main one and when render callbacks run. The mapping tests fix
 * the window or target texture size before they convert any point, because the aspect follows from
 * it, and expect an orthographic box whose half height is the camera's size. The last tests turn
 * on state the cameras share: their depths, whether they are enabled, and whether they still exist
 * when their turn to draw comes.
 */
#include <gtest/gtest.h>

#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace Engine;
using namespace RenderTestSupport;

class CameraTest : public RenderFixture {};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, WorldScreenRoundTripsAcrossSizesAndScreens) {
    struct Case {
        Vector2Int screen;
        float size;
        Vector3 position;
    };
    const Case cases[] = {
        {{200, 200}, 5.0f, {0, 0, -10}},      {{1080, 1920}, 5.0f, {0, 0, -10}},
        {{1080, 2340}, 12.19f, {3, -2, -10}}, {{540, 960}, 1.0f, {-0.25f, 0.5f, -3}},
        {{1920, 1080}, 7.5f, {10, 10, -1}},
    };
    const Vector3 points[] = {{0, 0, 0}, {1.5f, -2.25f, 0}, {-4, 3, 0}, {0.01f, 0.02f, 5}};
    for (const Case& c : cases) {
        GetPlatform().SetWindowSize(c.screen.x, c.screen.y);
        Camera* camera = MakeCamera(c.size, c.position);
        for (Vector3 world : points) {
            Vector3 screen = camera->WorldToScreenPoint(world);
            // Screen z is the distance in front of the camera in world units: the point at z 5
            // seen from z -3 gives 8.
            EXPECT_NEAR(screen.z, world.z - c.position.z, 1e-4f);
            ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f);
            ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world, 1e-3f);
            // Pixel coordinates reach into the thousands, where float steps are coarser, so this
            // tolerance is the widest.
            ExpectNear(camera->ViewportToScreenPoint(camera->ScreenToViewportPoint(screen)), screen, 1e-2f);
        }
        Object::DestroyImmediate(camera->GetSceneObject());
    }
}

TEST_F(CameraTest, ScreenEdgesMeetTheOrthographicBox) {
    GetPlatform().SetWindowSize(1080, 1920);
    Camera* camera = MakeCamera(5.0f, {2, 1, -10});
    EXPECT_FLOAT_EQ(camera->GetAspect(), 0.5625f);
    EXPECT_EQ(camera->GetPixelWidth(), 1080);
    ExpectNear(camera->WorldToScreenPoint({2, 1, 0}), {540, 960, 10}, 1e-3f);
    ExpectNear(camera->WorldToScreenPoint({2, 6, 0}), {540, 1920, 10}, 1e-3f);
    // The half height of 5 units covers 960 pixels, 192 a unit. The half width is 5 * 0.5625 =
    // 2.8125, which puts the left edge at x = 2 - 2.8125 and the bottom at y = 1 - 5 = -4.
    ExpectNear(camera->WorldToScreenPoint({2 - 5 * 0.5625f, -4, 0}), {0, 0, 10}, 1e-3f);
    ExpectNear(camera->ScreenToWorldPoint({1080, 1920, 10}), {2 + 5 * 0.5625f, 6, 0}, 1e-3f);

    Ray ray = camera->ScreenPointToRay({540, 0, 0});
    // The ray starts on the near plane, not at the camera itself; pixel row 0 is the bottom edge,
    // hence y = -4.
    ExpectNear(ray.origin, {2, -4, -10 + camera->GetNearClipPlane()}, 1e-4f);
    ExpectNear(ray.direction, {0, 0, 1}, 1e-6f);
}

TEST_F(CameraTest, TargetTextureGivesThePixelSize) {
    Camera* camera = MakeCamera();
    camera->SetTargetTexture(RenderTexture::Create(300, 100));
    EXPECT_EQ(camera->GetPixelWidth(), 300);
    EXPECT_FLOAT_EQ(camera->GetAspect(), 3.0f);
    // Aspect 3 makes the box reach 15 units sideways and 5 up, so this corner lands on the
    // texture's own corner.
    ExpectNear(camera->WorldToScreenPoint({15, 5, 0}), {300, 100, 10}, 1e-3f);
}

TEST_F(CameraTest, MainIsTheLowestEnabledCameraNamedMainCamera) {
    EXPECT_EQ(Camera::GetMain(), nullptr);
    Camera* other = MakeCamera(5, {0, 0, -10}, "Background Camera");
    other->SetDepth(-5);
    // It has the lowest depth, but the wrong name keeps it from being the main camera.
    EXPECT_EQ(Camera::GetMain(), nullptr);
    Camera* high = MakeCamera();
    high->SetDepth(3);
    Camera* low = MakeCamera();
    low->SetDepth(1);
    EXPECT_EQ(Camera::GetMain(), low);
    low->SetEnabled(false);
    EXPECT_EQ(Camera::GetMain(), high);
    high->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Camera::GetMain(), nullptr);

    // The list drops both the disabled camera and the one whose object is inactive.
    std::vector<Camera*> all = Camera::GetAllCameras();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], other);
}

TEST_F(CameraTest, RenderCallbacksRunAroundEachDrawing) {
    Camera* camera = MakeCamera();
    std::vector<std::string> calls;
    std::uint64_t before = camera->AddPreRenderCallback([&](Camera&) { calls.push_back("pre"); });
    camera->AddPostRenderCallback([&](Camera&) { calls.push_back("post"); });
    // The exception must stay inside Render: drawing goes on and the post callback still runs,
    // both times.
    camera->AddPreRenderCallback([](Camera&) { throw std::runtime_error("broken"); });
    camera->Render();
    camera->RemoveRenderCallback(before);
    camera->Render();
    EXPECT_EQ(calls, (std::vector<std::string>{"pre", "post", "post"}));
}

TEST_F(CameraTest, ACameraDestroyedByAnEarlierCameraOfTheFrameIsSkipped) {
    Camera* first = MakeCamera();
    Camera* second = MakeCamera(5.0f, {0, 0, -10}, "second");
    // The greater depth puts this camera later in the frame, so the first one's callback destroys
    // it before its turn.
    second->SetDepth(1.0f);
    std::vector<std::string> calls;
    first->AddPostRenderCallback([&, second](Camera&) {
        calls.push_back("first");
        Object::DestroyImmediate(second->GetSceneObject());
    });
    second->AddPreRenderCallback([&](Camera&) { calls.push_back("second"); });
    ASSERT_NE(Capture(), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

}  // namespace
