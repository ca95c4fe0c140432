/*
 * Drives the difficulty window from a tapped gallery picture to the end of a load, against a
 * content server that can be slowed, made to truncate its answers, or given pictures the decoder
 * refuses. OpenGalleryAndPicture sets the cell and the picture name, TapPicture then sets the
 * window, and the other helpers work on these shared fields, so that order has to be kept. The
 * loads end in one of three ways: the game view opens, a failure toast brings the choice back, or
 * the player closes the loading and gets the choice back without a toast. The static text and size
 * conversions are tested apart, without a window.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/core/crypto/MD5Helper.h"
#include "framework/loading/AssetbundleDataParser.h"
#include "game/jigsaw/core/PelkoPathDefine.h"
#include "screens/flow/PropsReduceWindow.h"
#include "screens/road/Panel_UnlockPicView.h"
#include "tests/support/TempFolder.h"
#include "tools/content_common/CatalogueLayout.h"

#include "framework/core/events/UIBridge.h"
#include "framework/ui/SoundManager.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/core/SpecialPelkoGameCustomData.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/registry/TotalGameCtrl.h"
#include "screens/gallery/GameMainWindow.h"
#include "screens/road/Panel_LevelSelectView.h"
#include "screens/road/UILogicController.h"
#include "tests/app/RoadFixture.h"

namespace {

using KestinGame::Pelko::PelkoMapSizeType;
using PelkoParade::UI::Panel_LevelSelectView;

TEST(LevelSelectTextsTest, ProgressAndResolutionTexts) {
    // The percentage is cut off and not rounded, and never falls below 1: 0.567 gives 56%, 0.019
    // gives 1%, and 0.0 still gives 1%.
    const std::vector<std::pair<float, std::string>> progress{{0.0f, "1%"},  {0.004f, "1%"},  {0.019f, "1%"},
                                                              {0.02f, "2%"}, {0.567f, "56%"}, {1.0f, "100%"}};
    for (const auto& [value, text] : progress) {
        EXPECT_EQ(Panel_LevelSelectView::ProgressTextOf(value), text) << value;
    }
    EXPECT_EQ(Panel_LevelSelectView::ResolutionTextOf(PelkoMapSizeType::_36), "Image resolution 1024*1024");
    EXPECT_EQ(Panel_LevelSelectView::ResolutionTextOf(PelkoMapSizeType::_64), "Image resolution 1536*1536");
    EXPECT_EQ(Panel_LevelSelectView::ResolutionTextOf(PelkoMapSizeType::_144), "Image resolution 2048*2048");
    // The resolution doesn't simply grow with the piece count: 400 pieces give the same text as
    // 36.
    EXPECT_EQ(Panel_LevelSelectView::ResolutionTextOf(PelkoMapSizeType::_400), "Image resolution 1024*1024");
    EXPECT_EQ(Panel_LevelSelectView::IntNumberToPelkoMapSizeType(225), PelkoMapSizeType::_225);
    // A count that matches no size falls back to 36 pieces.
    EXPECT_EQ(Panel_LevelSelectView::IntNumberToPelkoMapSizeType(50), PelkoMapSizeType::_36);
}

// A copy of the fixture catalogue whose picture files hold an image the decoder refuses (a JPEG
// header of 30000 x 30000 pixels) under their own header, their MD5 values in the records
// changed to match, so that the files arrive whole and only the decoder refuses them.
std::filesystem::path RefusedPictureCatalogue(const std::filesystem::path& into) {
    namespace fs = std::filesystem;
    using KavoFramWork::Bytes;
    const fs::path folder = into / "catalogue";
    // Links are copied as links and skipped in the loop below, so a picture isn't rewritten a
    // second time under another name.
    fs::copy(ContentTests::FixtureCatalogue::Folder(), folder,
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    // Binary mode and stream buffer iterators deliver the bytes unchanged, which the MD5 values
    // below depend on.
    auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const fs::path recordsPath = folder / ContentTools::CatalogueLayout::kRecordsFile;
    const Bytes recordBytes = read(recordsPath);
    // The records are read once, edited in memory for all pictures and written back after the
    // loop.
    std::string records(recordBytes.begin(), recordBytes.end());
    const Bytes hugeJpeg{0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x75, 0x30, 0x75, 0x30, 0x03,
                         0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0xFF, 0xD9};
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "cdn" / "pics")) {
        if (entry.is_symlink() || entry.path().extension() != ".jpic") {
            continue;
        }
        const Bytes file = read(entry.path());
        const std::optional<Bytes> payload = KavoFramWork::AssetbundleDataParser::DecodeBundleBytes(file);
        // A file that doesn't decode, or whose payload is too short for the four-byte header
        // length, stays as it is.
        if (!payload || payload->size() < 4) {
            continue;
        }
        // The payload begins with the header's length as four bytes, lowest byte first: 0x10 0x01
        // 0x00 0x00 would mean 16 + 256 = 272. The header follows, then the image's length in the
        // same form, then the image.
        const std::uint32_t headerLength =
            static_cast<std::uint32_t>((*payload)[0]) | static_cast<std::uint32_t>((*payload)[1]) << 8 |
            static_cast<std::uint32_t>((*payload)[2]) << 16 | static_cast<std::uint32_t>((*payload)[3]) << 24;
        // Keeps the length field and the picture's own header, hence the 4 added to the header
        // length; just the image behind them is exchanged.
        Bytes refused(payload->begin(), payload->begin() + 4 + headerLength);
        // Writes the new image's length lowest byte first. Its 23 bytes give 23, 0, 0, 0, as the
        // cast keeps the low eight bits of each shifted value.
        for (int shift = 0; shift < 32; shift += 8) {
            refused.push_back(static_cast<std::uint8_t>(hugeJpeg.size() >> shift));
        }
        refused.insert(refused.end(), hugeJpeg.begin(), hugeJpeg.end());
        const Bytes written = KavoFramWork::AssetbundleDataParser::EncodeBundleBytes(refused);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement.
        std::ofstream(entry.path(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(written.data()),
                   static_cast<std::streamsize>(written.size()));
        // Both digests are taken over the encoded files as they lie on disk, not over the decoded
        // payload, since the records describe the file that is delivered.
        const std::string before = *KavoFramWork::MD5Helper::ComputeMD5FromBytes(file);
        const std::string after = *KavoFramWork::MD5Helper::ComputeMD5FromBytes(written);
        // Replaces all occurrences of the old digest. The search resumes at the spot just replaced
        // and still moves on, because the new digest differs from the old one.
        for (std::size_t at = records.find(before); at != std::string::npos; at = records.find(before, at)) {
            records.replace(at, before.size(), after);
        }
    }
    std::ofstream(recordsPath, std::ios::trunc) << records;
    return folder;
}

// The difficulty window over a playable picture of the gallery.
class DifficultyRoadTest : public RoadTests::RoadFixture {
protected:
    // Needs a cell from ReadyCell(false), which can be played without an unlock. The picture's
    // name is kept because the player's records are stored and deleted by name.
    void OpenGalleryAndPicture() {
        OpenGallery();
        cell = ReadyCell(false);
        ASSERT_NE(cell, nullptr);
        picture = PictureOf(cell)->GetPicNameID();
    }
    // Taps the picture and waits for the window's enter animation.
    void TapPicture() {
        TapObject(cell->GetSceneObject());
        StepSeconds(1.0f);
        // Fetched again on each tap, so a test that closes and reopens the window doesn't go on
        // with an earlier pointer.
        window = Manager().GetWindow<Panel_LevelSelectView>(false, false);
        ASSERT_TRUE(window != nullptr && window->IsShown());
    }
    void CloseWindow() {
        Manager().HideWindow<Panel_LevelSelectView>(false);
        // Lets one frame pass, so that the next tap comes after the hiding.
        Step();
    }
    // Removes the records of the named pictures, so that the next case starts like a first-time
    // player.
    void Forget(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            DataHelper::DeleteMyPicture(name);
        }
    }
    // Goes through the window's own click handler. The button's name is built from the piece
    // count, not from the enum value.
    void Select(PelkoMapSizeType size) {
        window->OnBtnClick("SelectBtn" +
                           std::to_string(DataHelper::GetPieceCountBySizeType(static_cast<int>(size))));
    }
    std::string StartLabel() const { return window->startLabel()->GetText(); }

    // These fields are null or empty until the helpers fill them, and a test that opens the window
    // by another way sets them itself. The pointers are borrowed from the user interface and not
    // deleted here.
    PelkoParade::UI::GalleryMainListItem* cell = nullptr;
    std::string picture;
    Panel_LevelSelectView* window = nullptr;
};

TEST_F(DifficultyRoadTest, TheProposedSizeFollowsThePlayersRecordsAndThePicturesOwn) {
    OpenGalleryAndPicture();
    struct Case {
        const char* what;
        // Stored as a function, so that the records are written when the case's turn comes and not
        // while the table is built.
        std::function<void()> records;
        PelkoMapSizeType proposed;
    };
    // The proposal depends on how many records there are and whose they are. A single game on
    // another picture gives 64 although it was played at 144; with two such games the later one's
    // size counts, here 144. Records of the picture itself come first: the larger size already
    // tried, or the finished size if nothing larger was tried.
    const std::vector<Case> cases{
        {"a first-time player", [] {}, PelkoMapSizeType::_36},
        {"one record of another picture", [] { Played("other_a", PelkoMapSizeType::_144, 0.2f, false); },
         PelkoMapSizeType::_64},
        {"two records: the size of the last game",
         [] {
             Played("other_a", PelkoMapSizeType::_64, 0.2f, false);
             Played("other_b", PelkoMapSizeType::_144, 0.2f, false);
         },
         PelkoMapSizeType::_144},
        {"finished at 64, then tried at 144",
         [this] {
             Played(picture, PelkoMapSizeType::_64, 1.0f, true);
             Played(picture, PelkoMapSizeType::_144, 0.3f, false);
         },
         PelkoMapSizeType::_144},
        {"finished at 100 and never tried larger",
         [this] { Played(picture, PelkoMapSizeType::_100, 1.0f, true); }, PelkoMapSizeType::_100},
    };
    for (const Case& each : cases) {
        each.records();
        TapPicture();
        EXPECT_EQ(window->currentType(), each.proposed) << each.what;
        // The choice is held by the window and by the game controller, and both must agree as soon
        // as the window is open.
        EXPECT_EQ(KestinGame::TotalGameCtrl::Instance()->CurSelectMapSize, each.proposed) << each.what;
        CloseWindow();
        // Deletes all three names after each case, including those the case did not store, so
        // nothing carries over into the next proposal.
        Forget({"other_a", "other_b", picture});
    }
}

TEST_F(DifficultyRoadTest, ThePicturesStateShowsAtEverySize) {
    OpenGalleryAndPicture();
    // An unfinished game at 100 pieces makes the window open at that size with its progress. The
    // label cuts 0.567 to 56%, while the fill keeps the exact value.
    Played(picture, PelkoMapSizeType::_100, 0.567f, false);
    TapPicture();
    ASSERT_EQ(window->currentType(), PelkoMapSizeType::_100) << "the size it was started at";
    EXPECT_EQ(StartLabel(), "Continue");
    EXPECT_TRUE(window->progressBadge()->GetActiveSelf());
    EXPECT_EQ(window->progressText()->GetText(), "56%");
    ASSERT_NE(window->progressFill(), nullptr);
    EXPECT_FLOAT_EQ(window->progressFill()->GetFillAmount(), 0.567f);
    EXPECT_EQ(window->gemText()->GetText(), "15");
    EXPECT_EQ(window->resolutionText()->GetText(), "Image resolution 2048*2048");
    EXPECT_FLOAT_EQ(window->resolutionFill()->GetFillAmount(), 0.5f);
    ASSERT_NE(window->carousel(), nullptr);
    // The index counts through 36, 64, 100, 144 and 225 from zero, so 100 is 2 and 64 is 1.
    EXPECT_EQ(window->carousel()->curSelectIndex(), 2) << "the carousel's count shows the proposed size";
    // The progress belongs to the size it was made at: 64 pieces offer a new game without the
    // badge, and the gem figure changes with the size.
    Select(PelkoMapSizeType::_64);
    EXPECT_EQ(StartLabel(), "Play");
    EXPECT_FALSE(window->progressBadge()->GetActiveSelf());
    EXPECT_EQ(window->gemText()->GetText(), "10");
    EXPECT_EQ(window->carousel()->curSelectIndex(), 1) << "and a size chosen by its button";
    CloseWindow();

    // Finishing at 144 counts for the smaller sizes too, even for 100, where an unfinished game is
    // stored. 225 lies above it and can still be played.
    Played(picture, PelkoMapSizeType::_144, 1.0f, true);
    TapPicture();
    for (PelkoMapSizeType size :
         {PelkoMapSizeType::_36, PelkoMapSizeType::_64, PelkoMapSizeType::_100, PelkoMapSizeType::_144}) {
        Select(size);
        EXPECT_TRUE(window->complete()->GetActiveSelf()) << static_cast<int>(size);
        EXPECT_TRUE(window->finishGroup()->GetActiveSelf()) << static_cast<int>(size);
        EXPECT_FALSE(window->startGroup()->GetActiveSelf()) << static_cast<int>(size);
    }
    Select(PelkoMapSizeType::_225);
    EXPECT_FALSE(window->complete()->GetActiveSelf());
    EXPECT_TRUE(window->startGroup()->GetActiveSelf());
    EXPECT_EQ(StartLabel(), "Play");
}

TEST_F(DifficultyRoadTest, TheCarouselPlaysItsSoundOnlyForAnotherSize) {
    OpenGalleryAndPicture();
    TapPicture();
    ASSERT_EQ(window->Items().size(), 5u);
    auto* sounds = KavoFramWork::SoundManager::Instance();
    // Index 0 is 36, the size a first-time player already has. This check has to come before the
    // change to index 3, because the sound it starts would still be playing here.
    window->OnSelectGridChanged(0);
    EXPECT_FALSE(sounds->IsSoundPlaying(Panel_LevelSelectView::kDifficultySound)) << "36 again";
    window->OnSelectGridChanged(3);
    EXPECT_TRUE(sounds->IsSoundPlaying(Panel_LevelSelectView::kDifficultySound));
    EXPECT_EQ(window->currentType(), PelkoMapSizeType::_144);
    // The list has five entries, 0 to 4, so 7 must leave the selection at 144.
    window->OnSelectGridChanged(7);
    EXPECT_EQ(window->currentType(), PelkoMapSizeType::_144) << "an index outside the list";
}

TEST_F(DifficultyRoadTest, ASuccessfulLoadHidesTheGalleryShowsTheGameViewAndThenFadesOut) {
    OpenGalleryAndPicture();
    int gameViews = 0;
    bool galleryHiddenFirst = false;
    PelkoParade::UI::FlowScreenLinks links;
    // Takes the place of the real game view and records what is on screen when it is called: the
    // gallery must be hidden already and the difficulty window still shown.
    links.showGameView = [&] {
        ++gameViews;
        galleryHiddenFirst = !Shown<PelkoParade::UI::GameMainWindow>() && Shown<Panel_LevelSelectView>();
    };
    PelkoParade::UI::UILogicController::SetScreenLinks(links);
    int viewExits = 0;
    KavoFramWork::Subscription exits = KestinGame::UIBridge::onGameLoadingViewExit.Subscribe(
        [&viewExits](const std::shared_ptr<KestinGame::GameLoadingViewExitArgs>&) { ++viewExits; });
    // Gathers the progress reported during the load; at least one report is expected by the time
    // the game view opens.
    std::vector<float> progress;
    KavoFramWork::Subscription steps = KestinGame::UIBridge::onGameLoadingStartProcess.Subscribe(
        [&progress](const std::shared_ptr<KestinGame::GameLoadingStartProcessArgs>& args) {
            progress.push_back(args->progress);
        });
    TapPicture();
    TapPart<Panel_LevelSelectView>("Content/Bottom/StartGroup/StartButton");
    EXPECT_TRUE(window->IsLoadingShown());
    EXPECT_EQ(window->titleLabel()->GetText(), "Loading");
    // With no records the window proposes 36, and the loading display has to take over that count.
    EXPECT_EQ(window->loading()->countText()->GetText(), "36");
    ASSERT_TRUE(StepUntil([&] { return gameViews > 0; }, true));
    EXPECT_TRUE(galleryHiddenFirst) << "the game view comes before the window fades";
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(window->loading()->percentText()->GetText(), "1.00");
    ASSERT_NE(KestinGame::KGameSettings::customData_gameview, nullptr);
    EXPECT_EQ(KestinGame::KGameSettings::customData_gameview->picViewType,
              PelkoParade::UI::PicViewType::Gallery);
    // Looks into the fade and then past its end: after 0.3 s the window is still shown but partly
    // transparent, after 0.7 s in total it is hidden and the exit has been announced once.
    StepSeconds(0.3f);
    EXPECT_TRUE(Shown<Panel_LevelSelectView>());
    EXPECT_LT(window->contentGroup()->GetAlpha(), 1.0f);
    StepSeconds(0.4f);
    EXPECT_FALSE(Shown<Panel_LevelSelectView>());
    EXPECT_EQ(viewExits, 1);
}

TEST_F(DifficultyRoadTest, AFailedLoadShowsTheNoNetworkToastAndTheChoiceAgain) {
    OpenGalleryAndPicture();
    int gameViews = 0;
    PelkoParade::UI::FlowScreenLinks links;
    links.showGameView = [&gameViews] { ++gameViews; };
    PelkoParade::UI::UILogicController::SetScreenLinks(links);
    TapPicture();
    // The truncation is switched on when the gallery and the window are already open, so it hits
    // the download started by the button and not the gallery's own pictures.
    ContentTools::HostileModes truncated;
    truncated.truncate = true;
    Server().SetHostile(truncated);
    TapPart<Panel_LevelSelectView>("Content/Bottom/StartGroup/StartButton");
    ASSERT_TRUE(StepUntil([this] { return !window->IsLoadingShown(); }, true));
    EXPECT_EQ(ToastText(), "No Internet");
    EXPECT_EQ(window->titleLabel()->GetText(), "Select Difficulty");
    // The gallery is hidden on the way to the game view, so after a failed load it must still be
    // there.
    EXPECT_TRUE(Shown<PelkoParade::UI::GameMainWindow>());
    EXPECT_EQ(gameViews, 0);
}

// A picture file that arrives whole but whose image the decoder refuses ends the load with the
// failure toast and the choice again; the unlock paid for stays, and so do the gems it cost, so
// the picture can be tried again, and the unusable file is not kept.
TEST_F(DifficultyRoadTest, APictureTheDecoderRefusesEndsTheLoadWithTheMessageAndKeepsItsUnlock) {
    TestSupport::TempFolder folder;
    // Set before the gallery is opened, so that the game meets the changed catalogue from its
    // first request. The temporary folder is a local of the test and stays until its end.
    Options().catalogue = RefusedPictureCatalogue(folder.Path());
    OpenGallery();
    // Enough for one unlock: the price is 30, so 45 gems become 15.
    SetGems(45);
    cell = ReadyCell(true);
    ASSERT_NE(cell, nullptr);
    picture = PictureOf(cell)->GetPicNameID();
    TapObject(cell->GetSceneObject());
    StepSeconds(1.0f);
    TapPart<PelkoParade::UI::Panel_UnlockPicView>("Content/GemButton");
    ASSERT_TRUE(StepUntil([] { return Shown<Panel_LevelSelectView>(); }, true));
    StepSeconds(1.0f);
    window = Manager().GetWindow<Panel_LevelSelectView>(false, false);
    ASSERT_NE(window, nullptr);
    // The balance after the unlock is the reference for both rounds below; a failed load must
    // neither charge again nor pay back.
    const int gems = DataHelper::GetPropCount(KestinGame::PropType::Gem);
    EXPECT_EQ(gems, 15);
    // The second round shows that the first failure leaves the window usable and the picture open
    // to another try.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        TapPart<Panel_LevelSelectView>("Content/Bottom/StartGroup/StartButton");
        ASSERT_TRUE(window->IsLoadingShown()) << attempt;
        ASSERT_TRUE(StepUntil([this] { return !window->IsLoadingShown(); }, true)) << attempt;
        EXPECT_EQ(ToastText(), "No Internet") << attempt;
        EXPECT_EQ(window->titleLabel()->GetText(), "Select Difficulty") << attempt;
        EXPECT_TRUE(Shown<Panel_LevelSelectView>()) << attempt;
        EXPECT_TRUE(DataHelper::GetPicUnlokData(PictureOf(cell).get(), false)) << attempt;
        EXPECT_EQ(DataHelper::GetPropCount(KestinGame::PropType::Gem), gems) << attempt;
        const std::optional<std::string> cached =
            KestinGame::Pelko::PelkoPathDefine::GetJpicSavePath(picture);
        // The path is optional and has to be present before it is read in the next check.
        ASSERT_TRUE(cached);
        EXPECT_FALSE(std::filesystem::exists(*cached)) << attempt << ": the unusable file is not kept";
        // Leaves the toast time to go, so that the next round doesn't find the message of this
        // one.
        StepSeconds(3.0f);
    }
}

TEST_F(DifficultyRoadTest, CloseDuringTheDownloadAbortsItWithoutAFailureToast) {
    OpenGalleryAndPicture();
    TapPicture();
    ContentTools::HostileModes slow;
    // The delay of 4000 ms keeps the download running long enough for the close to fall into it.
    slow.slowMs = 4000;
    Server().SetHostile(slow);
    TapPart<Panel_LevelSelectView>("Content/Bottom/StartGroup/StartButton");
    // Waits for the download step itself, because closing in an earlier step would not test the
    // abort of a running transfer.
    ASSERT_TRUE(StepUntil(
        [this] { return window->loading()->gameStep == KestinGame::EnterJigsawGameStepStatus::DownFromNet; },
        true));
    // While the loading is shown, this button ends the load and keeps the window open.
    TapPart<Panel_LevelSelectView>("Content/TopPanel/CloseButton");
    EXPECT_FALSE(window->IsLoadingShown()) << "back to the choice at once";
    EXPECT_TRUE(Shown<Panel_LevelSelectView>());
    // The display is back at once, but the enter process ends later. The test waits for that end
    // and then 0.2 s more, so that a late failure toast would still be seen.
    ASSERT_TRUE(StepUntil([] { return !KestinGame::TotalGameCtrl::Instance()->IsInEnterProcess(); }, true));
    StepSeconds(0.2f);
    EXPECT_EQ(ToastText(), "");
}

}  // namespace
