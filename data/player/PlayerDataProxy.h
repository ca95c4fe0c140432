#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/player/PlayerSaveData.h"
#include "framework/core/events/EnterTomorrowArgs.h"
#include "framework/core/events/FeatureStateType.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/core/persistence/BaseDataProxy.h"

namespace PelkoParade::QD {

// The player's record (PlayerSaveData): progress per picture, unlock and watermark states, theme
// states and favourites, the last puzzle and the day's ad-for-gems grants. Changes only mark the
// record for the save committer, which lands it within about a second. The answers are copies.
// Main thread only.
class PlayerDataProxy : public KavoFramWork::BaseDataProxy {
public:
    using PelkoMapSizeType = KestinGame::Pelko::PelkoMapSizeType;
    using FeatureStateType = KestinGame::FeatureStateType;

    void Init() override;
    void Load() override;

    // The jigsaw core's hub handlers call these two. A puzzle finished loading: it becomes the
    // last puzzle (not in the guide game) and its record's tried size.
    void OnJigsawInitFinish(bool success, const std::string& picNameID, PelkoMapSizeType mapSizeType,
                            bool isNewGuide);
    // A puzzle record was saved: its progress, and on a finish the finished flag and the largest
    // finished size.
    void OnSaveJigsawPlayData(const std::string& picNameID, bool isFinished, PelkoMapSizeType mapSizeType,
                              float progress);

    std::optional<MyPictureInfo> GetMyPic(const std::string& picNameID) const;
    // Newest first; with ignoreProgress0 only those with progress above 0.
    std::vector<MyPictureInfo> GetAllMyPics(bool ignoreProgress0) const;
    std::vector<MyPictureInfo> GetAllFinishedPic() const;
    // Removes the picture's progress record and raises onDeletePicture.
    void DeleteMyPic(const std::string& picNameID);
    // Of a picture both finished and with a board in progress, forgets only the finished state
    // (the board stays), or only the board (the picture stays finished); raises onDeletePicture.
    void DeleteFinishedState(const std::string& picNameID);
    void DeleteBoardInProgress(const std::string& picNameID);

    bool IsPicUnlock(const std::string& picNameID) const;
    // Sets the unlock flag; raises onPicUnlocked when it was not set.
    void UnlockPic(const std::string& picNameID);
    bool IsPictureHasRemoveWatermark(const std::string& picNameID) const;
    // Sets the watermark flag; raises onPicWatermarkRemoved when it was not set.
    void RemovePicWatermark(const std::string& picNameID);

    bool GetFeatureState(const std::string& featureId, FeatureStateType type) const;
    // Changes one flag of the theme; raises onFeatureStateChanged on a change.
    void SetFeatureState(const std::string& featureId, FeatureStateType type, bool value);

    // Newest first.
    std::vector<std::string> GetAllMyFavouriteFeature() const;
    // Adds a favourite at the front and raises the event; false without a record, for an empty id
    // or one already there.
    bool RecordFavouriteFeature(const std::string& featureId);
    // Removes a favourite and raises the event; false for an empty id or one not there.
    bool RemoveFavouriteFeature(const std::string& featureId);
    bool IsExistFavouriteFeature(const std::string& featureId) const;

    // Today's remaining ad-for-gems grants (3 a day).
    int GetAdGetGemRemainCount() const;
    // Uses one grant; false when none is left.
    bool ReduceWatchAdToGetGemCount();

    std::optional<LastPlayRecordInfo> GetLastPlayRecordInfo() const;

protected:
    std::string GetSavePath() const override;
    KavoFramWork::BaseSaveData* GetSaveData() override { return m_PlayerSaveData.get(); }

private:
    MyPictureInfo& GetOrCreateMyPic(const std::string& picNameID, bool refreshTimestamp);
    MyPictureState* GetOrCreateState(const std::string& picNameID);
    void SortMyPictures();
    void RefillAdGetGem();
    void OnEnterTomorrow(const std::shared_ptr<KestinGame::EnterTomorrowArgs>& args);

    std::unique_ptr<PlayerSaveData> m_PlayerSaveData;
    KavoFramWork::Subscription m_EnterTomorrow;
};

}  // namespace PelkoParade::QD
