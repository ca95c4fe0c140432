/*
 * Tests the overlay shown while a picture loads and the preview that loads one into a dialog. Both
 * are built from bare nodes without a window. The overlay tests count callbacks and read the
 * alpha; the preview tests count the requests for a picture, to show that a failed load leads to
 * one fallback and no endless retries.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "screens/flow/DetailTextureComp.h"
#include "screens/flow/PicLoadingComp.h"
#include "tests/framework/loading/PicTextureFixture.h"
#include "tests/screens/support/UINodes.h"

namespace {

using PelkoParade::UI::DetailTextureComp;
using PelkoParade::UI::PicLoadingComp;
using ScreenTests::UINodes;

class PicLoadingTest : public TestSupport::PicTextureFixture {
protected:
    PicLoadingTest() {
        overlay = UINodes::Node("Loading", nullptr, {0, 0}, {100, 100});
        // The fades are read from the alpha of this group.
        overlay->AddComponent<Engine::CanvasGroup>();
        loading = overlay->AddComponent<PicLoadingComp>();
        // Starts hidden, since showing an overlay that is already active does nothing but call
        // back.
        overlay->SetActive(false);
    }
    float Alpha() const { return overlay->GetComponent<Engine::CanvasGroup>()->GetAlpha(); }

    Engine::SceneObject* overlay = nullptr;
    PicLoadingComp* loading = nullptr;
};

TEST_F(PicLoadingTest, AnOverlayHiddenSoonAfterItShowedGoesAtOnceElseItFades) {
    // Counts every callback over the whole test, so one that is lost or comes twice shows in the
    // next check.
    int finished = 0;
    loading->ShowLoading(false, [&finished] { ++finished; });
    EXPECT_TRUE(overlay->GetActiveSelf());
    // Without a fade the callback runs inside the call, before any step.
    EXPECT_EQ(finished, 1);
    StepSeconds(0.05f);
    // A fade is asked for, but 0.05 s is below the limit of 0.1 s, so it is skipped and the
    // callback still comes.
    loading->HideLoading(true, [&finished] { ++finished; });
    EXPECT_FALSE(overlay->GetActiveSelf()) << "shown less than 0.1 s";
    EXPECT_EQ(finished, 2);

    loading->ShowLoading(false, nullptr);
    StepSeconds(0.3f);
    loading->HideLoading(true, [&finished] { ++finished; });
    // Partly faded after 0.25 s, and done after 0.55 s.
    StepSeconds(0.25f);
    EXPECT_TRUE(overlay->GetActiveSelf());
    EXPECT_GT(Alpha(), 0.05f);
    EXPECT_LT(Alpha(), 0.95f);
    StepSeconds(0.3f);
    EXPECT_FALSE(overlay->GetActiveSelf());
    EXPECT_EQ(finished, 3);
}

TEST_F(PicLoadingTest, ShowingAShownOverlayOnlyCallsBack) {
    loading->ShowLoading(true, nullptr);
    // Lets the fade-in end, so the alpha of 1 below shows that the second call did not start it
    // over.
    StepSeconds(0.5f);
    int finished = 0;
    loading->ShowLoading(true, [&finished] { ++finished; });
    EXPECT_EQ(finished, 1) << "at once, without a fade";
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

// The preview of the dialogs: the painted look of a finished picture falls back once to the plain one.
class DetailTextureTest : public TestSupport::PicTextureFixture {
protected:
    DetailTextureTest() {
        Engine::SceneObject* root = UINodes::Node("Preview", nullptr, {0, 0}, {600, 600});
        Engine::SceneObject* panel = UINodes::Node("Panel", root, {0, 0}, {600, 600});
        UINodes::Node("Picture", panel, {0, 0}, {600, 600})->AddComponent<Engine::RawImage>();
        loadingObj = UINodes::Node("Loading", root, {0, 0}, {200, 200});
        preview = root->AddComponent<DetailTextureComp>();
        panelObj = panel;
    }

    DetailTextureComp* preview = nullptr;
    Engine::SceneObject* panelObj = nullptr;
    Engine::SceneObject* loadingObj = nullptr;
};

TEST_F(DetailTextureTest, AFinishedPictureWithoutItsPaintedLookShowsThePlainOne) {
    AddPicture("p1");
    // The flag asks for the painted look, which is not there, so the picture shown is the plain
    // thumb of the same id.
    preview->LoadPicture("p1", true);
    ASSERT_TRUE(StepUntil([this] { return panelObj->GetActiveSelf(); }));
    EXPECT_FALSE(loadingObj->GetActiveSelf());
    EXPECT_EQ(Requests("thumbs/p1.png"), 1);
}

TEST_F(DetailTextureTest, APictureThatCannotLoadKeepsTheLoadingObjectAndIsAskedOnce) {
    AddPicture("p2", 100, Serve::NotFound);
    preview->LoadPicture("p2", true);
    // Waits for the request itself, then gives 30 more frames in which a further try would show in
    // the count.
    ASSERT_TRUE(StepUntil([this] { return Requests("thumbs/p2.png") > 0; }));
    Step(30);
    EXPECT_TRUE(loadingObj->GetActiveSelf());
    EXPECT_FALSE(panelObj->GetActiveSelf());
    EXPECT_EQ(Requests("thumbs/p2.png"), 1) << "one fallback, no further try";
    // An empty id has nothing to load, and the panel stays hidden.
    preview->LoadPicture("", false);
    EXPECT_FALSE(panelObj->GetActiveSelf());
}

}  // namespace
