/*
 * Runs the ad, banner, album and share services with the ads SDK in its desktop mode and checks
 * what the player would see. The ad tests start the ad system with InitAd, run game time until an
 * ad is loaded, play it and press screen positions on the placeholder, so the answer comes back
 * through real input and frame steps. The picture tests write a source JPEG into the test's
 * folder, redirect the album or home folder by environment variable, and then look at the files
 * and tips that result. Expectations depend on the frames stepped before them, so moving a Step or
 * RunFor changes what a check proves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/FindObjects.h"
#include "engine/ui/CanvasWalker.h"
#include "framework/core/persistence/FileUtil.h"
#include "services/ads/GameADManager.h"
#include "services/ads/RankedAdControl.h"
#include "services/ads/sdk/AdsBackend.h"
#include "services/ads/sdk/BannerView.h"
#include "services/ads/sdk/PlaceholderAdOverlay.h"
#include "services/ads/sdk/PlaceholderBanner.h"
#include "services/bridge/SDKManager.h"
#include "services/export/PicSaver.h"
#include "services/export/ShareManager.h"
#include "tests/services/PictureFiles.h"
#include "tests/services/ScopedEnv.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/ScreenShot.h"

namespace {

namespace fs = std::filesystem;
using AdsSdk::PlaceholderAdOverlay;
using SDK::GameADManager;

// The services as the desktop game runs them: the ads SDK in its desktop mode, the desktop bridge
// and its album in the XDG pictures folder (here a temporary one).
class DesktopGameTest : public ServicesTestSupport::ServicesFixture {
protected:
    // The base fixture's constructor switches desktop mode off. This body runs after it, so the
    // mode stays on for the test, and the next fixture built resets it.
    DesktopGameTest() { AdsSdk::AdsBackend::Get().SetDesktopMode(true); }

    // Looked up anew on each call, because the overlay goes away when it is closed; null is how
    // the tests see that no ad is on screen.
    static PlaceholderAdOverlay* Overlay() { return Engine::FindObjectOfType<PlaceholderAdOverlay>(); }
    // The close button's centre on the 1080 x 1920 screen: the panel sits 40 above the centre and
    // the button at (410, 515) from the panel's centre.
    void TapClose() {
        // The sum is (950, 1515) with y counted upwards, and it holds for the 1080 x 1920 screen
        // the fixture sets.
        const Engine::Vector2 close{540.0f + 410.0f, 960.0f + 40.0f + 515.0f};
        // Press and release fall on the same point with no frame between them. TapClose steps
        // nothing itself, so a check right after it sees the effect of the click alone.
        Press(close);
        Release(close);
    }
    // The placeholders' art is fixed: each screen matches its reference.
    static void Screenshot(const std::string& name) { TestSupport::ScreenShot::Expect(name + ".png", name); }
};

// The countdown is 5 s: 3 s remain after 2 s of play. Closing the ad and paying the reward are
// checked apart, since the answer is only looked for some frames after the overlay has gone.
TEST_F(DesktopGameTest, ARewardedAdShowsItsPlaceholderAndRewardsAfterItRuns) {
    GameADManager& ads = *GameADManager::Instance();
    ads.InitAd();
    RunFor(1.0f);
    ASSERT_TRUE(ads.IsRVReady());
    std::vector<bool> answers;
    ads.PlayRV([&answers](bool rewarded) { answers.push_back(rewarded); });
    RunFor(2.0f);
    // A fatal check, because the next lines dereference the overlay.
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_NEAR(Overlay()->GetRemainingSeconds(), 3.0f, 0.05f);
    EXPECT_TRUE(Overlay()->IsCloseOffered()) << "a rewarded ad may be left early";
    Screenshot("placeholder-ad-rewarded");

    // 2.0 + 3.2 = 5.2 s have now run, past the 5 s countdown; the remaining time must stop at zero
    // and not go below it.
    RunFor(3.2f);
    EXPECT_EQ(Overlay()->GetRemainingSeconds(), 0.0f);
    Screenshot("placeholder-ad-reward-earned");
    EXPECT_TRUE(answers.empty()) << "the reward is paid when the ad closes";
    TapClose();
    EXPECT_EQ(Overlay(), nullptr);
    RunFor(0.2f);
    // Comparing the whole vector also proves that the callback ran exactly once.
    EXPECT_EQ(answers, std::vector<bool>{true});
    RunFor(2.0f);
    EXPECT_TRUE(ads.IsRVReady()) << "the next ad is loaded";
}

TEST_F(DesktopGameTest, ARewardedAdLeftEarlyGivesNoReward) {
    GameADManager& ads = *GameADManager::Instance();
    ads.InitAd();
    RunFor(1.0f);
    std::vector<bool> answers;
    ads.PlayRV([&answers](bool rewarded) { answers.push_back(rewarded); });
    // Only 1 s of the countdown has run when the ad is closed. The callback must still come, with
    // false, so a caller waiting for it is not left hanging.
    RunFor(1.0f);
    TapClose();
    RunFor(0.2f);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(DesktopGameTest, AnInterstitialOffersItsCloseButtonOnceItsCountdownEnds) {
    GameADManager& ads = *GameADManager::Instance();
    ads.InitAd();
    RunFor(1.0f);
    ASSERT_TRUE(ads.IsIVReady());
    ads.PlayIV();
    RunFor(1.0f);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_FALSE(Overlay()->IsCloseOffered());
    // The tap lands where the button will be, so this proves the position does not react yet,
    // beyond IsCloseOffered saying so.
    TapClose();
    EXPECT_NE(Overlay(), nullptr) << "no close before the countdown ends";
    Screenshot("placeholder-ad-interstitial");
    // 1.0 + 2.1 = 3.1 s after the start the countdown is over, and the same tap now closes the ad.
    RunFor(2.1f);
    EXPECT_TRUE(Overlay()->IsCloseOffered());
    TapClose();
    EXPECT_EQ(Overlay(), nullptr);
}

// A shown banner is a strip of its own height along the screen's bottom edge, at the phone's and
// the tablet's width; hidden it is off screen, and it goes with its view.
TEST_F(DesktopGameTest, AShownBannerIsAPlaceholderStripAlongTheBottom) {
    GameADManager& ads = *GameADManager::Instance();
    ads.InitAd();
    RunFor(1.0f);
    // The test shares ownership of the view, so it can still be asked for its placeholder after
    // Destroy.
    const std::shared_ptr<AdsSdk::BannerView> view = SDK::RankedAdControl::Instance()->GetBannerView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsLoaded());
    AdsSdk::PlaceholderBanner* banner = view->GetPlaceholder();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->GetSceneObject()->GetActiveSelf()) << "nothing asked for the banner yet";
    EXPECT_TRUE(SDK::SDKManager::Instance()->IsCanShowBanner()) << "the desktop draws banners";
    ads.ShowBanner();
    Step();
    EXPECT_TRUE(banner->GetSceneObject()->GetActiveSelf());
    // At 1080 wide, 1080 * 50 / 360 = 150. The same 150 is expected at 1536, so the strip's real
    // extent is checked separately through its world bounds.
    for (int width : {1080, 1536}) {
        SetScreen(width, 1920);
        Step();
        EXPECT_FLOAT_EQ(banner->GetStripHeight(), 150.0f) << "50 of 360 screen-width units at " << width;
        const Engine::Rect strip =
            Engine::CanvasWalker::WorldBounds(*banner->GetSceneObject()->FindChild("Strip"));
        EXPECT_FLOAT_EQ(strip.YMin(), 0.0f);
        EXPECT_NEAR(strip.height, view->GetHeightInPixels(), 0.01f);
        EXPECT_FLOAT_EQ(strip.width, static_cast<float>(width));
        Screenshot("placeholder-banner-" + std::to_string(width));
    }
    ads.HideBanner();
    Step();
    EXPECT_FALSE(banner->GetSceneObject()->GetActiveSelf());
    // The banner pointer taken above must not be used from here on; the checks ask the view and
    // the scene again instead.
    view->Destroy();
    Step();
    EXPECT_EQ(view->GetPlaceholder(), nullptr);
    EXPECT_EQ(Engine::FindObjectOfType<AdsSdk::PlaceholderBanner>(), nullptr);
}

TEST_F(DesktopGameTest, ASavedPictureAppearsInThePicturesFolder) {
    const fs::path pictures = Folder().Path() / "xdg-pictures";
    // Set before the save and put back when the test ends, even if an assertion leaves it early.
    ServicesTestSupport::ScopedEnv picturesDir("XDG_PICTURES_DIR", pictures.string());
    ServicesTestSupport::PictureFiles files(Folder().Path() / "pictures");
    // The stored image has a side of 2048 while the saved one must be 1536 wide, so the width
    // check below proves that the picture is scaled for the size type.
    files.Write("pic_7", KavoFramWork::PicTextureType::Paint_Ori, 2048);
    KestinGame::PicSaver::Instance()->SavePictureToPhotoAlbumOrSetWallpaperWithSaveType(
        "pic_7", false, KavoFramWork::PicSaveTypeOf(KestinGame::Pelko::PelkoMapSizeType::_64));
    Step();
    const fs::path album = pictures / "Jigsaw";
    ASSERT_TRUE(fs::exists(album));
    // A default-constructed directory_iterator is the end of the listing, so this collects every
    // entry and a stray second file would fail the size check.
    std::vector<fs::path> saved{fs::directory_iterator(album), fs::directory_iterator()};
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].extension(), ".png");
    auto bytes = KavoFramWork::FileUtil::ReadAllBytes(saved[0].string());
    ASSERT_TRUE(bytes.has_value());
    Engine::Texture2D* image = Engine::Texture2D::Decode(*bytes);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), 1536);
    // The decoded texture belongs to the test, which has to destroy it by hand.
    Engine::Object::DestroyImmediate(image);
    ASSERT_EQ(Tips().shown.size(), 1u);
    EXPECT_EQ(Tips().shown[0].first, KestinGame::PicSaver::kSavedKey);
}

// No app takes a shared picture on the desktop: the player reads where its file was written (the
// home folder as "~", the file and its folder on a line of their own) once the share has
// answered, in the next frame.
TEST_F(DesktopGameTest, ASharedPictureTellsThePlayerWhereItsFileIs) {
    // Home is the parent of the test's folder, so a folder /tmp/x is shown as "~/x/" on the first
    // line of the detail.
    ServicesTestSupport::ScopedEnv home("HOME", Folder().Path().parent_path().string());
    ServicesTestSupport::PictureFiles files(Folder().Path() / "pictures");
    files.Write("pic_7", KavoFramWork::PicTextureType::Paint_Low, 800);
    std::vector<bool> answers;
    // The file is there when the call returns, while the answer and the tip wait for the next
    // frame; the empty checks before Step pin that order.
    KestinGame::ShareManager::Instance()->SharePicToSocial(
        "pic_7", [&answers](bool shared) { answers.push_back(shared); });
    const fs::path file = Folder().Path() / "_TempCacheData" / "pic_7.jpg";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(Tips().shown.empty());
    Step();
    EXPECT_EQ(answers, std::vector<bool>{true});
    ASSERT_EQ(Tips().shown.size(), 1u) << "after the answer, so that the screen behind is the player's";
    EXPECT_EQ(Tips().shown[0].first, SDK::SDKManager::kShareWrittenKey);
    EXPECT_EQ(Tips().details[0], "~/" + Folder().Path().filename().string() + "/\n_TempCacheData/pic_7.jpg");
}

}  // namespace
