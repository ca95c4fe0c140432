/*
 * Checks how an orthographic camera controller fits its view to the screen's shape when it is
 * attached, and that it can return to that fitted size later. A small subclass switches the
 * adaptation on, and the plain base class serves as the counterexample. The window size must be
 * set before the camera is made, because the tests expect the fitted size as soon as the component
 * is added.
 */
#include "framework/core/tools/CCameraCtrl_Orth.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

class AdaptingCameraCtrl final : public KavoFramWork::CCameraCtrl_Orth {
protected:
    bool SwitchCameraAdapt() override { return true; }
};

class CameraCtrlTest : public TestSupport::EngineFixture {
protected:
    template <class TCtrl>
    TCtrl* MakeCamera(float size) {
        // The Camera and its size come before the controller, which takes the size it finds as the
        // initial one.
        Engine::SceneObject* object = Engine::SceneObject::Create("camera");
        object->AddComponent<Engine::Camera>()->SetOrthographicSize(size);
        return object->AddComponent<TCtrl>();
    }
};

TEST_F(CameraCtrlTest, NarrowScreenWidensTheViewOnce) {
    GetPlatform().SetWindowSize(1080, 2340);
    AdaptingCameraCtrl* ctrl = MakeCamera<AdaptingCameraCtrl>(10.0f);
    // The expected size is 10 * (1080 / 1920) / (1080 / 2340) = 12.1875, which keeps the visible
    // width of a 9:16 screen.
    EXPECT_NEAR(ctrl->paintCamera()->GetOrthographicSize(), 12.1875f, 1e-4f);
    // A second adaptation must start from the initial size again; scaling the current size would
    // give about 14.85.
    ctrl->Adapt();
    EXPECT_NEAR(ctrl->paintCamera()->GetOrthographicSize(), 12.1875f, 1e-4f);
    ctrl->paintCamera()->SetOrthographicSize(3.0f);
    ctrl->ResetCamera();
    EXPECT_NEAR(ctrl->paintCamera()->GetOrthographicSize(), 12.1875f, 1e-4f);
}

TEST_F(CameraCtrlTest, DesignAspectAndTheBaseClassLeaveTheCameraAlone) {
    AdaptingCameraCtrl* exact = MakeCamera<AdaptingCameraCtrl>(10.0f);
    EXPECT_EQ(exact->paintCamera()->GetOrthographicSize(), 10.0f);
    // Its adapted size is the initial one.
    exact->paintCamera()->SetOrthographicSize(3.0f);
    exact->ResetCamera();
    EXPECT_EQ(exact->paintCamera()->GetOrthographicSize(), 10.0f);

    GetPlatform().SetWindowSize(1080, 2340);
    auto* base = MakeCamera<KavoFramWork::CCameraCtrl_Orth>(7.0f);
    EXPECT_EQ(base->paintCamera()->GetOrthographicSize(), 7.0f);
}

}  // namespace
