/*
 * Covers the player's picture records, unlock flags, favourites, daily ad grants and the upgrade
 * of an older save record. Jigsaw callbacks such as OnJigsawInitFinish and OnSaveJigsawPlayData
 * create or advance a picture's record, and the tests read it back through the proxy or
 * DataHelper. Changes are announced through GameResponse events, which the tests collect to check
 * that a repeated or empty request stays silent. The game clock matters throughout: it orders the
 * picture lists and decides when the ad grants are refilled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/globals/PathDefine.h"
#include "data/player/DirtyDataProxy.h"
#include "data/player/PlayerDataProxy.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/SaveCommitter.h"
#include "framework/core/persistence/SaveFile.h"
#include "tests/data/DataFixture.h"

namespace DataTests {
namespace {

using KavoFramWork::JsonData;
using KavoFramWork::SaveFile;
using KavoFramWork::StringHelper;
using KestinGame::GameResponse;
using Size = KestinGame::Pelko::PelkoMapSizeType;

std::string PlayerFile() {
    return PathDefine::GetPlayerSavePath(StringHelper::Encrypt("PlayerSaveData"));
}

// The constructor boots, so a test body starts with loaded data. A test that needs a planted save
// file has to call RestartRun, write the file and Boot again.
class PlayerDataTest : public DataFixture {
protected:
    PlayerDataTest() { Boot(); }
    // Looked up on each call, so that no reference to the proxy is kept across a RestartRun.
    PlayerDataProxy& Player() { return *Get<PlayerDataProxy>(); }
    // Moves the game clock on by minutes, so that records get distinct timestamps.
    void Later(int minutes) {
        // The sum is passed as the minute after 12:00, so it is meant to stay below 60. Two calls
        // of Later(1) give 12:01 and then 12:02.
        m_Minute += minutes;
        SetNow(2024, 5, 9, 12, m_Minute);
    }
    std::vector<std::string> Names(const std::vector<MyPictureInfo>& pictures) {
        std::vector<std::string> names;
        for (const MyPictureInfo& picture : pictures) {
            names.push_back(picture.picNameID);
        }
        return names;
    }

    int m_Minute = 0;
};

TEST_F(PlayerDataTest, AFirstStartMakesARecordAtTheTopAndTheLastPuzzle) {
    Player().OnJigsawInitFinish(true, "older", Size::_36, false);
    Later(1);
    Player().OnJigsawInitFinish(true, "sunset", Size::_100, false);

    std::vector<MyPictureInfo> pictures = Player().GetAllMyPics(false);
    // Newest first: "sunset" was started a minute after "older". Without the Later call both would
    // carry the same time and the order would not be settled by it.
    ASSERT_EQ(Names(pictures), (std::vector<std::string>{"sunset", "older"}));
    // Starting at 100 pieces only sets the size being tried. The record's own size stays at 36
    // until a finish raises it.
    EXPECT_EQ(pictures[0].sizeType, Size::_36);
    EXPECT_EQ(pictures[0].trySizeType, Size::_100);
    EXPECT_EQ(pictures[0].progress, 0.0f);
    EXPECT_FALSE(pictures[0].isFinished);
    ASSERT_TRUE(Player().GetLastPlayRecordInfo());
    EXPECT_EQ(Player().GetLastPlayRecordInfo()->picNameID, "sunset");
    EXPECT_EQ(Player().GetLastPlayRecordInfo()->sizeType, Size::_100);

    // The guide game is no last puzzle; a failed load changes nothing.
    Later(1);
    Player().OnJigsawInitFinish(true, "guide", Size::_36, true);
    // The first argument says whether the load worked. With false, not even a record is made, so
    // "failed" is missing from the list below.
    Player().OnJigsawInitFinish(false, "failed", Size::_36, false);
    EXPECT_EQ(Player().GetLastPlayRecordInfo()->picNameID, "sunset");
    EXPECT_EQ(Names(Player().GetAllMyPics(false)), (std::vector<std::string>{"guide", "sunset", "older"}));
}

TEST_F(PlayerDataTest, AFinishKeepsTheLargestSizeAndNeverGoesBack) {
    // The sizes finished are 144, 64 and 225 in turn. The kept size goes 144, 144, 225, because a
    // smaller finish does not replace a larger one.
    Player().OnSaveJigsawPlayData("p", true, Size::_144, 1.0f);
    Player().OnSaveJigsawPlayData("p", true, Size::_64, 1.0f);
    EXPECT_EQ(Player().GetMyPic("p")->sizeType, Size::_144);
    Player().OnSaveJigsawPlayData("p", true, Size::_225, 1.0f);
    EXPECT_EQ(Player().GetMyPic("p")->sizeType, Size::_225);

    // A replay follows the new run's progress and stays finished.
    Player().OnJigsawInitFinish(true, "p", Size::_36, false);
    Player().OnSaveJigsawPlayData("p", false, Size::_36, 0.25f);
    MyPictureInfo picture = *Player().GetMyPic("p");
    EXPECT_TRUE(picture.isFinished);
    EXPECT_EQ(picture.progress, 0.25f);
    EXPECT_EQ(picture.trySizeType, Size::_36);
    // The replay at 36 pieces shows in trySizeType and progress only; the largest finished size
    // stays at 225.
    EXPECT_EQ(picture.sizeType, Size::_225);
    // Counts pictures and not finishes: "p" was finished three times and still counts once.
    EXPECT_EQ(DataHelper::GetAllFinishPicCount(), 1);
    EXPECT_TRUE(DataHelper::PicIsFinish("p"));
}

TEST_F(PlayerDataTest, ListsWithAndWithoutUnadvancedPictures) {
    Player().OnJigsawInitFinish(true, "untouched", Size::_36, false);
    Later(1);
    Player().OnSaveJigsawPlayData("half", false, Size::_36, 0.5f);
    Later(1);
    Player().OnSaveJigsawPlayData("done", true, Size::_64, 1.0f);
    EXPECT_EQ(Names(Player().GetAllMyPics(false)), (std::vector<std::string>{"done", "half", "untouched"}));
    // With true, a picture that was opened but never advanced is left out. "untouched" has
    // progress 0, while "half" at 0.5 and "done" stay.
    EXPECT_EQ(Names(Player().GetAllMyPics(true)), (std::vector<std::string>{"done", "half"}));
    EXPECT_EQ(Names(Player().GetAllFinishedPic()), (std::vector<std::string>{"done"}));
    EXPECT_TRUE(DataHelper::IsPictureHasPainted("untouched", false));
    EXPECT_FALSE(DataHelper::IsPictureHasPainted("untouched", true));
}

// A jigsaw link that records the record files it deletes.
class FakeJigsaw : public IJigsawLink {
public:
    bool IsNewGuideEnter() const override { return false; }
    // Deletes nothing and only notes the name. The other overrides give fixed answers, enough for
    // the data layer to run without a jigsaw.
    void DeleteRecordData(const std::string& name) override { deleted.push_back(name); }
    KestinGame::KGame GetCurrentGameType() const override { return KestinGame::KGame::None; }
    bool TryAbortEnterProgress() override { return false; }
    std::vector<std::string> deleted;
};

TEST_F(PlayerDataTest, DeletingAPictureRemovesItsRecordFileThenItsProgress) {
    // The test keeps its own pointer so that it can read the noted names after handing the link
    // over.
    auto jigsaw = std::make_shared<FakeJigsaw>();
    DataLinks::SetJigsaw(jigsaw);
    std::vector<std::string> events;
    auto subscription = GameResponse::Data::onDeletePicture.Subscribe(
        [&](const std::shared_ptr<KestinGame::DeletePictureArgs>& args) {
            // The suffix is chosen when the event fires, so "p after" proves that the record file
            // was deleted before the event went out. A listener may therefore count on the file
            // being gone.
            events.push_back(args->picNameID + (jigsaw->deleted.empty() ? " before" : " after"));
        });
    Player().OnSaveJigsawPlayData("p", false, Size::_36, 0.5f);
    // An unknown or empty name must reach neither the link nor the event, so both lists below hold
    // "p" alone.
    DataHelper::DeleteMyPicture("unknown");
    DataHelper::DeleteMyPicture("");
    DataHelper::DeleteMyPicture("p");
    EXPECT_EQ(jigsaw->deleted, (std::vector<std::string>{"p"}));
    EXPECT_EQ(events, (std::vector<std::string>{"p after"}));
    EXPECT_FALSE(DataHelper::GetMyPic("p"));
}

TEST_F(PlayerDataTest, StateFlagsRaiseTheirEventOnceAndOnlyOnAChange) {
    int unlocked = 0;
    int watermarks = 0;
    std::vector<KestinGame::FeatureStateType> themeChanges;
    // Declared after the counters and the list that the handlers write to, so it is destroyed
    // before them and no handler outlives its target.
    std::vector<KavoFramWork::Subscription> subscriptions;
    subscriptions.push_back(GameResponse::Data::onPicUnlocked.Subscribe(
        [&](const std::shared_ptr<KestinGame::PicUnlockedArgs>&) { ++unlocked; }));
    subscriptions.push_back(GameResponse::Data::onPicWatermarkRemoved.Subscribe(
        [&](const std::shared_ptr<KestinGame::PicWatermarkRemovedArgs>&) { ++watermarks; }));
    subscriptions.push_back(GameResponse::Data::onFeatureStateChanged.Subscribe(
        [&](const std::shared_ptr<KestinGame::FeatureStateChangedArgs>& args) {
            themeChanges.push_back(args->stateType);
        }));

    DataHelper::UnlockPic("p");
    DataHelper::UnlockPic("p");
    DataHelper::UnlockPic("");
    DataHelper::RemovePictureWatermark("p");
    DataHelper::RemovePictureWatermark("p");
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(watermarks, 1);
    EXPECT_TRUE(DataHelper::IsPicUnlock("p"));
    EXPECT_TRUE(DataHelper::IsPicRemoveWatermark("p", true));
    // An empty name has no flag even when the second argument is true.
    EXPECT_FALSE(DataHelper::IsPicRemoveWatermark("", true));

    EXPECT_FALSE(DataHelper::IsFeatureShownRedTip("t"));
    DataHelper::SetFeatureShownRedTip("t");
    DataHelper::SetFeatureShownRedTip("t");
    DataHelper::UnlockFeature("t");
    // The state type cast from 7 raises no event, and neither does the repeated red tip, so four
    // calls leave just two entries in the list.
    Player().SetFeatureState("t", static_cast<KestinGame::FeatureStateType>(7), true);
    EXPECT_EQ(themeChanges, (std::vector<KestinGame::FeatureStateType>{
                                KestinGame::FeatureStateType::redTip, KestinGame::FeatureStateType::unlock}));
    EXPECT_TRUE(DataHelper::IsFeatureUnlock("t"));
}

TEST_F(PlayerDataTest, FavouritesAreHeldOnceNewestFirst) {
    std::vector<std::string> events;
    auto subscription = GameResponse::Data::onFavouriteFeatureStatusChanged.Subscribe(
        [&](const std::shared_ptr<KestinGame::FavouriteFeatureStatusChanged>& args) {
            events.push_back((args->isAdd ? "+" : "-") + args->featureId);
        });
    EXPECT_TRUE(DataHelper::RecordFavouriteFeature("a"));
    EXPECT_TRUE(DataHelper::RecordFavouriteFeature("b"));
    // Adding "a" again is refused and does not move it to the front: the list stays "b", "a".
    EXPECT_FALSE(DataHelper::RecordFavouriteFeature("a"));
    EXPECT_FALSE(DataHelper::RecordFavouriteFeature(""));
    EXPECT_EQ(DataHelper::GetAllMyFavouriteFeatures(), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(DataHelper::RemoveFavouriteFeature("b"));
    EXPECT_FALSE(DataHelper::RemoveFavouriteFeature("b"));
    EXPECT_FALSE(DataHelper::IsMyFavouriteFeature("b"));
    // Six calls give three events. The repeated add, the empty name and the second removal fail
    // without one.
    EXPECT_EQ(events, (std::vector<std::string>{"+a", "+b", "-b"}));
}

TEST_F(PlayerDataTest, ThreeAdGemGrantsADayRefilledOnTheNextDay) {
    EXPECT_EQ(DataHelper::GetAdGetGemRemainCount(), 3);
    EXPECT_TRUE(DataHelper::ReduceWatchAdToGetGemCount());
    EXPECT_TRUE(DataHelper::ReduceWatchAdToGetGemCount());
    EXPECT_TRUE(DataHelper::ReduceWatchAdToGetGemCount());
    // The fourth request is refused and the count stops at 0 instead of going negative.
    EXPECT_FALSE(DataHelper::ReduceWatchAdToGetGemCount());
    EXPECT_EQ(DataHelper::GetAdGetGemRemainCount(), 0);

    // Still 0 after a restart the same day; 3 again after midnight.
    SavePoint();
    RestartRun();
    SetNow(2024, 5, 9, 23, 59);
    Boot();
    EXPECT_EQ(DataHelper::GetAdGetGemRemainCount(), 0);
    // 62 minutes on from 23:59 is 01:01 the next day. The refill comes while the game is running,
    // with no new Boot.
    Step(62 * 60);
    EXPECT_EQ(DataHelper::GetAdGetGemRemainCount(), 3);
}

TEST_F(PlayerDataTest, AVersionOneRecordListsItsPicturesForReloadAndIsWrittenBackAtVersionTwo) {
    RestartRun();
    // "a" appears twice to show how duplicates travel: the reload list repeats it, the stored list
    // does not. Only "c" carries progress, to check that the upgrade keeps it.
    ASSERT_TRUE(SaveFile::WriteRecordText(
        PlayerFile(), R"({"recordDataVersion":1,"myPictures":[{"picNameID":"a"},{"picNameID":"b"},)"
                      R"({"picNameID":"a"},{"picNameID":"c","progress":0.5}]})"));
    // "b" was listed already; each name lands on the list once.
    std::string dirtyFile = PathDefine::GetPlayerSavePath(StringHelper::Encrypt("__DirtyData"));
    ASSERT_TRUE(SaveFile::WriteRecordText(dirtyFile, R"({"recordDataVersion":1,"dirtyPicList":["b"]})"));
    Boot();

    EXPECT_EQ(AppStatic::needReloadPicList_110, (std::vector<std::string>{"a", "b", "a", "c"}));
    // No save point has run since Boot, so the version 2 record was handed over for writing during
    // the start. CommitNow puts it on disk, where it can be read.
    KavoFramWork::SaveCommitter::Instance()->CommitNow();
    std::optional<std::string> written = SaveFile::ReadRecordText(PlayerFile());
    ASSERT_TRUE(written);
    EXPECT_EQ(JsonData::parse(*written)["recordDataVersion"], 2);
    EXPECT_EQ(DataHelper::GetMyPic("c")->progress, 0.5f);

    for (std::string name : {"a", "b", "c"}) {
        EXPECT_TRUE(DataHelper::CheckDataInDirtyData(name)) << name;
    }
    SavePoint();
    std::optional<std::string> dirty = SaveFile::ReadRecordText(dirtyFile);
    ASSERT_TRUE(dirty);
    // "b" comes first because it was in the file already. "a" and "c" are added behind it in
    // record order, and the second "a" is skipped.
    EXPECT_EQ(JsonData::parse(*dirty)["dirtyPicList"], JsonData::parse(R"(["b","a","c"])"));
}

}  // namespace
}  // namespace DataTests
