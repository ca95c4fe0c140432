/*
 * Drives the save-and-share popup from its button handlers and checks what comes out: a picture in
 * the album folder, a share file plus a recorded platform call, or the state of the watermark
 * button. Each test starts from two stored versions of pic_1, triggers an action, runs the
 * services for a while and only then looks at the disk or the call list. One test takes the same
 * save and share route through the actions held by the finish view instead of the popup. The last
 * renders the popup at two screen widths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "framework/core/events/UIBridge.h"
#include "framework/core/persistence/FileUtil.h"
#include "game/jigsaw/registry/TotalGameCtrl.h"
#include "game/jigsaw/ui/PanelView_GameFinish.h"
#include "screens/flow/FlowModule.h"
#include "screens/road/Panel_SaveAndShareView.h"
#include "screens/road/UILogicController.h"
#include "services/bridge/SDKManager.h"
#include "tests/framework/core/kernel/SingletonTestAccess.h"
#include "tests/services/PictureFiles.h"
#include "tests/services/ScopedEnv.h"
#include "tests/services/ServicesFixture.h"

namespace {

namespace fs = std::filesystem;
using KavoFramWork::PicTextureType;
using KestinGame::Pelko::PelkoMapSizeType;
using KestinGame::Pelko::UI::PanelView_GameFinish;
using PelkoParade::UI::Panel_SaveAndShareView;

// The popup over the services as the desktop runs them: the album is a pictures folder of the
// test's own, the share file goes to the temporary-data folder.
class SaveAndShareViewTest : public ServicesTestSupport::ServicesFixture {
protected:
    // This static function hides the base one, so the base setup has to be called by hand, and it
    // runs before the flow module is registered.
    static void SetUpTestSuite() {
        ServicesFixture::SetUpTestSuite();
        PelkoParade::UI::RegisterFlowModule();
    }
    // The two versions are 2048 and 800 wide. A saved width of 1536 matches neither, so copying a
    // stored file unchanged cannot pass the save tests.
    SaveAndShareViewTest() : m_Pictures(Folder().Path() / "pictures") {
        m_Pictures.Write("pic_1", PicTextureType::Paint_Ori, 2048);
        m_Pictures.Write("pic_1", PicTextureType::Paint_Low, 800);
    }
    // Both singletons outlive a test unless reset. Without this, a CurSelectMapSize of _64 set in
    // one test would still be there in the next.
    ~SaveAndShareViewTest() override {
        KavoFramWork::SingletonTestAccess::Reset<PelkoParade::UI::UILogicController>();
        KavoFramWork::SingletonTestAccess::Reset<KestinGame::TotalGameCtrl>();
    }
    // The window is looked up after the run rather than taken from ShowView, and the result can be
    // null if the popup did not open.
    Panel_SaveAndShareView* Open(PelkoMapSizeType size) {
        Panel_SaveAndShareView::ShowView("pic_1", size, nullptr);
        RunFor(1.0f);
        return KavoFramWork::UIManager::Instance()->GetWindow<Panel_SaveAndShareView>(false, false);
    }
    fs::path Album() const { return Folder().Path() / "Pictures" / "Jigsaw"; }
    // The width of the one picture in the album, or -1 when the album does not hold exactly one.
    int AlbumPictureWidth() const {
        // The existence check must come first, because iterating a missing directory throws.
        if (!fs::exists(Album()) ||
            std::distance(fs::directory_iterator(Album()), fs::directory_iterator()) != 1) {
            return -1;
        }
        // A file that cannot be read or decoded also gives -1, so a positive width proves the
        // album holds a real image.
        auto bytes = KavoFramWork::FileUtil::ReadAllBytes(fs::directory_iterator(Album())->path().string());
        Engine::Texture2D* image = bytes ? Engine::Texture2D::Decode(*bytes) : nullptr;
        if (image == nullptr) {
            return -1;
        }
        const int width = image->GetWidth();
        Engine::Object::DestroyImmediate(image);
        return width;
    }
    // The share file was written and handed to the platform.
    bool SharedToThePlatform() const {
        const std::string file = (Folder().Path() / "_TempCacheData" / "pic_1.jpg").string();
        bool handed = false;
        for (const SDK::BridgeCall& call : SDK::SDKManager::Instance()->GetCalls()) {
            // One matching call anywhere in the list is enough, but its arguments must be exactly
            // the one file path.
            handed =
                handed || (call.method == "DoSharePicture" && call.args == std::vector<std::string>{file});
        }
        return fs::exists(file) && handed;
    }
    static void VideoReady(bool ready) {
        auto args = std::make_shared<KestinGame::AdVideoUIStatusChangedArgs>();
        args->status = ready;
        KestinGame::UIBridge::OnAdVideoUIStatusChanged.Invoke(args);
    }

    ServicesTestSupport::PictureFiles m_Pictures;
    ServicesTestSupport::ScopedEnv m_PicturesDir{"XDG_PICTURES_DIR", (Folder().Path() / "Pictures").string()};
};

TEST_F(SaveAndShareViewTest, SaveWritesTheAlbumPictureAtTheChosenDifficultysSize) {
    KestinGame::TotalGameCtrl::Instance()->CurSelectMapSize = PelkoMapSizeType::_64;
    Panel_SaveAndShareView* view = Open(PelkoMapSizeType::_400);
    ASSERT_NE(view, nullptr);
    view->OnSaveBtnClick();
    RunFor(1.0f);
    EXPECT_EQ(AlbumPictureWidth(), 1536);
}

TEST_F(SaveAndShareViewTest, ShareWritesTheShareFileAndHandsItOn) {
    Panel_SaveAndShareView* view = Open(PelkoMapSizeType::_36);
    view->OnShareBtnClick();
    RunFor(0.5f);
    EXPECT_TRUE(SharedToThePlatform());
}

TEST_F(SaveAndShareViewTest, TheFinishViewSavesAndSharesThroughTheFlowController) {
    // Called only for its effect, with the result dropped: the asserts below need the finish
    // view's two actions to be set.
    PelkoParade::UI::UILogicController::Instance();
    KestinGame::TotalGameCtrl::Instance()->CurSelectMapSize = PelkoMapSizeType::_64;
    ASSERT_TRUE(PanelView_GameFinish::SaveAction());
    PanelView_GameFinish::SaveAction()("pic_1", PelkoMapSizeType::_400, nullptr);
    RunFor(1.0f);
    EXPECT_EQ(AlbumPictureWidth(), 1536);
    ASSERT_TRUE(PanelView_GameFinish::ShareAction());
    PanelView_GameFinish::ShareAction()("pic_1", PelkoMapSizeType::_36, nullptr);
    RunFor(0.5f);
    EXPECT_TRUE(SharedToThePlatform());
}

TEST_F(SaveAndShareViewTest, WatermarkButtonFollowsTheVideoReports) {
    Panel_SaveAndShareView* view = Open(PelkoMapSizeType::_36);
    EXPECT_TRUE(view->WatermarkButtonShown());
    EXPECT_TRUE(view->WatermarkButtonGray());
    VideoReady(true);
    // No frame is run between the report and this check, so the button has to change while the
    // event is being invoked.
    EXPECT_FALSE(view->WatermarkButtonGray());
    view->OnWaterMarkBtnClick();
    VideoReady(false);
    EXPECT_TRUE(view->WatermarkButtonGray());
}

TEST_F(SaveAndShareViewTest, Screenshots) {
    for (const auto& [width, name] :
         {std::pair{1080, "save-share-phone.png"}, std::pair{1536, "save-share-tablet.png"}}) {
        // The size is set before opening, and the popup is hidden at the end of each pass, so the
        // second pass opens it anew at 1536.
        SetScreen(width, 1920);
        Panel_SaveAndShareView* view = Open(PelkoMapSizeType::_36);
        Engine::SceneObject* loading = view->GetSceneObject()->FindChild("Content/Picture/Loading");
        ASSERT_TRUE(StepUntilInRealTime([loading] { return !loading->GetActiveSelf(); }, true));
        RunFor(0.2f);
        EXPECT_TRUE(Engine::ScreenCapture::CaptureScreenshot(name));
        KavoFramWork::UIManager::Instance()->HideWindow<Panel_SaveAndShareView>(false);
        RunFor(0.2f);
    }
}

}  // namespace
