/*
 * Checks what a picture thumbnail and a network icon show while loading, after success and after
 * failure. Each test builds a small node tree, starts a load and steps time until the view's
 * finish callback has stored its answer. The loading overlay, the top panel, the texture size and
 * the number of requests are then compared with that answer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/persistence/FileUtil.h"
#include "screens/flow/PicLoadingComp.h"
#include "screens/gallery/BasePictureComp.h"
#include "screens/gallery/NetIconBaseComp.h"
#include "tests/framework/loading/PicTextureFixture.h"
#include "tests/screens/support/UINodes.h"

namespace {

using PelkoParade::UI::BasePictureComp;
using PelkoParade::UI::NetIconBaseComp;
using ScreenTests::UINodes;

// A thumbnail or icon view as the cell templates lay it out: the image, the fading loading
// overlay and the panel shown over a texture.
class ThumbnailTest : public TestSupport::PicTextureFixture {
protected:
    template <class View>
    View* MakeView(Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject* root = UINodes::Node("Thumb", parent, {0, 0}, {480, 480});
        UINodes::Node("Picture", root, {0, 0}, {480, 480})->AddComponent<Engine::RawImage>();
        loading = UINodes::Node("Loading", root, {0, 0}, {480, 480});
        loading->AddComponent<Engine::CanvasGroup>();
        loading->AddComponent<PelkoParade::UI::PicLoadingComp>();
        top = UINodes::Node("Top", root, {0, 0}, {480, 100});
        // The view is added after its child nodes, so they are already in place when it looks for
        // them.
        auto* view = root->AddComponent<View>();
        view->onFinishLoadTexture = [this](bool arrived) { answer = arrived; };
        return view;
    }

    Engine::SceneObject* loading = nullptr;
    Engine::SceneObject* top = nullptr;
    // Empty until the finish callback runs, which keeps "no answer yet" apart from an answer of
    // false. The waits below end on has_value and read the result afterwards.
    std::optional<bool> answer;
};

TEST_F(ThumbnailTest, AFinishedPictureWithoutItsPaintedLookShowsThePlainThumbnail) {
    AddPicture("done");
    auto* view = MakeView<BasePictureComp>();
    view->LoadPicture("done", true);
    EXPECT_TRUE(loading->GetActiveSelf());
    EXPECT_FALSE(top->GetActiveSelf());
    ASSERT_TRUE(StepUntil([this] { return answer.has_value(); }));
    EXPECT_TRUE(*answer);
    EXPECT_TRUE(top->GetActiveSelf());
    StepSeconds(0.6f);
    EXPECT_TRUE(view->TextureIsReady());
    EXPECT_EQ(Requests("thumbs/done.png"), 1);
}

// The painted look is decoded at the smallest of the decoder's scales that covers the cell's
// pixels: 500 for a 480-unit cell at one pixel a unit, 600 in a list row scaled by 1.25, the whole
// 800 at two pixels a unit.
TEST_F(ThumbnailTest, AFinishedPictureIsDecodedAtThePixelsItsCellCovers) {
    std::vector<Engine::Color32> pixels(800 * 800, Engine::Color32{200, 120, 40, 255});
    // In eighths of the 800-pixel side, 4/8 gives 400, too few for 480, so 5/8 gives 500. The
    // scaled row needs 480 x 1.25 = 600, exactly 6/8. Two pixels a unit ask for 960, more than
    // there is, so the whole 800 is used. The file holds JPEG data under a png name, so the name
    // cannot decide the decoder.
    KavoFramWork::FileUtil::WriteAllBytes(Folder() / "data/PicTex/done_PL.png",
                                          Engine::ImageCodec::EncodeJpeg(pixels.data(), 800, 800, 90));
    struct Case {
        float pixelsPerUnit;
        float rowScale;
        int side;
    };
    for (const Case& test : {Case{1.0f, 1.0f, 500}, Case{1.0f, 1.25f, 600}, Case{2.0f, 1.0f, 800}}) {
        const float scale = test.pixelsPerUnit;
        const int side = test.side;
        Engine::SceneObject* canvas = UINodes::Node("Canvas", nullptr, {0, 0}, {1080, 1920});
        canvas->AddComponent<Engine::Canvas>()->SetScaleFactor(scale);
        Engine::SceneObject* row = UINodes::Node("Row", canvas, {0, 0}, {480, 480});
        row->GetTransform()->SetLocalScale({test.rowScale, test.rowScale, 1.0f});
        auto* view = MakeView<BasePictureComp>(row);
        // The answer of the previous case has to go, or the wait below would end at once and the
        // texture would be read too early.
        answer.reset();
        view->LoadPicture("done", true);
        ASSERT_TRUE(StepUntil([this] { return answer.has_value(); })) << scale << " " << test.rowScale;
        Engine::RawImage* image = view->rawImage();
        ASSERT_TRUE(image->GetTexture() != nullptr) << scale;
        EXPECT_EQ(image->GetTexture()->GetWidth(), side) << scale << " " << test.rowScale;
        Engine::Object::DestroyImmediate(canvas);
    }
}

TEST_F(ThumbnailTest, AThumbnailThatFailsKeepsTheLoadingLookAndSaysSo) {
    AddPicture("gone", 100, Serve::NotFound);
    auto* view = MakeView<BasePictureComp>();
    view->LoadPicture("gone", true);
    ASSERT_TRUE(StepUntil([this] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
    // The overlay gets the same 0.6 s as after a successful load, so finding it still active shows
    // that it did not fade.
    StepSeconds(0.6f);
    EXPECT_TRUE(loading->GetActiveSelf());
    EXPECT_FALSE(view->TextureIsReady());
    EXPECT_EQ(Requests("thumbs/gone.png"), 1) << "the plain look is tried once";
}

TEST_F(ThumbnailTest, AnIconWithoutANameShowsTheLoadingLookAndAFailedIconKeepsIt) {
    auto* view = MakeView<NetIconBaseComp>();
    // Both nodes are set to the opposite of the expected look, so the checks prove that the call
    // itself switches them.
    top->SetActive(true);
    loading->SetActive(false);
    view->LoadNetImage("");
    EXPECT_TRUE(loading->GetActiveSelf());
    EXPECT_FALSE(top->GetActiveSelf());
    source->icons.insert("cover");
    Put("icons/cover.png", Png(40), Serve::NotFound);
    view->LoadNetImage("cover");
    ASSERT_TRUE(StepUntil([this] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
    EXPECT_TRUE(loading->GetActiveSelf());
}

}  // namespace
