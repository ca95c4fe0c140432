#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/globals/PicClassImage.h"
#include "data/globals/PictureClass.h"
#include "data/language/SystemLanguage.h"
#include "data/manager/ContentRecords.h"
#include "data/manager/DataManager.h"
#include "data/manager/FeatureUnlockData.h"
#include "data/manager/INetBackupPictureDataProxy.h"
#include "data/manager/IapMap.h"
#include "data/manager/PackageReward.h"
#include "data/manager/RemoveAdType.h"
#include "data/md5/PicAssetConfig.h"
#include "data/picture/DailyPicture.h"
#include "data/picture/DateTimeRangeResult.h"
#include "data/picture/NetFeatureConfig.h"
#include "data/picture/PicTypeInUI.h"
#include "data/player/AddPropInfo.h"
#include "data/player/DaliyRewardStatusData.h"
#include "data/player/LastPlayRecordInfo.h"
#include "data/player/MyPictureInfo.h"
#include "framework/core/events/EnterJigsawGameStepStatus.h"
#include "framework/core/events/KGame.h"
#include "framework/core/events/ProductName.h"
#include "framework/core/events/ProductType.h"
#include "framework/core/events/PropChangedReason.h"

namespace PelkoParade::QD {

// The one static door of the screens, the jigsaw game and the content layer to the content and
// player data. Every operation finds its proxy through the data manager; without a data manager
// (or without the proxy) it answers 0, false, none, an empty list or the empty text and changes
// nothing. Main thread only.
class DataHelper {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using PropType = KestinGame::PropType;

    // The registered proxy of exactly that class; makes the data manager when there is none.
    template <class T>
    static T* GetData() {
        return DataManager::Instance()->GetData<T>();
    }
    // The game clock's date (local midnight), time, and again its date.
    static TimePoint GetDate();
    static TimePoint GetTime();
    static TimePoint GetNowTime() { return GetDate(); }

    // Language packs: the current language's text, English, then the key; none: "".
    static std::string GetLocalizationText(const std::string& key);
    static KestinGame::SystemLanguage GetCurrentLanguage();
    static bool IsKeyContain(const std::string& key);

    // Props: the saved count, and the displayed counts (which need no data manager).
    static int GetPropCount(PropType type);
    static int GetPropCount_Show(PropType type);
    static void AddPropCount_Show(PropType type, int count);
    static void SetPropCount_Show(PropType type, int count);
    // One change of a prop; false when refused (a count would go below zero) or without data.
    static bool AddPropCount(PropType type, int count, PropChangedReason reason, bool autoOpenRewardWindown,
                             bool saveImmediately);
    // A gain applied now whose reward window ShowPropReward opens later (the finish reward lands
    // with the finished picture and is shown at the end of the finish view); false when refused.
    static bool AddPropCountShownLater(PropType type, int count, PropChangedReason reason);
    static void ShowPropReward(PropType type, int count, PropChangedReason reason);
    // Both counts in one change (or the one that is not zero); false when nothing was applied.
    static bool AddMultiPropCount(int hintCount, int gemCount, PropChangedReason reason,
                                  bool autoOpenRewardWindown);
    static bool AddMultiPropCount(const std::vector<AddPropInfo>& changes, PropChangedReason reason,
                                  bool autoOpenRewardWindown);

    // Pictures by name: of one list, of any list (gallery, daily, theme, backup), or of the list a
    // screen shows.
    static std::shared_ptr<const IPicData> GetGalleryPictureData(const std::string& picName);
    static std::shared_ptr<const IPicData> GetDailyPictureData(const std::string& picName);
    static std::shared_ptr<const IPicData> GetFeaturePictureData(const std::string& picName);
    static std::shared_ptr<const IPicData> GetBackupPicData(const std::string& picName);
    static std::shared_ptr<const IPicData> GetGenericPicData(const std::string& picName);
    static std::shared_ptr<const IPicData> GetPicDataWithType(const std::string& picName, PicTypeInUI type);
    // No built-in pictures are offered.
    static std::shared_ptr<const IPicData> GetBuiltinPicData(const std::string&) { return nullptr; }
    static std::vector<std::string> GetBuiltinPicList() { return {}; }
    static bool IsBuiltinPicData(const std::string&) { return false; }
    // Whether the picture is unlocked: false only for a Video-locked picture never started, not
    // unlocked and in no gem theme the player bought.
    static bool GetPicUnlokData(const IPicData* picture, bool ignoreVip);
    // None for an empty text, Video for exactly "1", Unknown otherwise.
    static PicUnlockType StringToPicUnlockType(const std::string& text);
    // True with Video for exactly "1"; otherwise false and the type untouched.
    static bool StringToPicUnlockType(const std::string& text, PicUnlockType& type);

    // Categories and banners.
    static std::vector<std::shared_ptr<const GalleryItemData>> GetPictureList(int classId);
    static std::optional<PictureClass> GetPicClassByName(const std::string& name);
    static std::optional<PictureClass> GetPicClassById(int classId);
    static std::optional<PicClassImage> GetPicClassImageById(int classId);
    static bool IsCategoryDataLoading(int classId);
    static bool IsCategoryDataNeedRequest(int classId);
    static bool IsCategoryDataEnd(int classId);
    static std::vector<PictureClass> GetAllPicClass();
    static std::vector<std::shared_ptr<const NetBannerConfig>> GetNetBannerConfigs();

    // Daily pictures.
    static std::vector<std::string> GetDailyPictureDataList();
    static std::shared_ptr<const DailyPicture> GetDailyPictureByDayTime(const DateTime& date);
    static std::string GetDailyPicNameByDate(const DateTime& date);
    static std::optional<DateTimeRangeResult> GetDailyDateRange();
    static bool CheckDailyDataVisible(const DateTime& date);

    // The player's pictures, unlocks and watermarks.
    static std::optional<MyPictureInfo> GetMyPic(const std::string& picName);
    static bool PicIsFinish(const std::string& picName);
    static bool IsPictureHasPainted(const std::string& picName, bool ignoreProgress0);
    static std::vector<MyPictureInfo> GetAllMyPics(bool ignoreProgress0);
    static std::vector<MyPictureInfo> GetAllFinishedPic();
    static int GetAllFinishPicCount();
    static std::optional<LastPlayRecordInfo> GetLastPlayRecordInfo();
    // Deletes the picture's puzzle record file, then its progress record.
    static void DeleteMyPicture(const std::string& picName);
    // The delete of a My Puzzles page: a picture that is both finished and has a board in progress
    // loses only what that page lists (its finished state, or its board and record); any other
    // picture loses everything, as DeleteMyPicture. The record goes in the same commit as the list.
    static void DeleteMyPictureFromPage(const std::string& picName, bool finishedPage);
    static bool IsPicUnlock(const std::string& picName);
    static void UnlockPic(const std::string& picName);
    static bool IsPictureHasRemoveWatermark(const std::string& picName);
    static void RemovePictureWatermark(const std::string& picName);
    static bool IsPicRemoveWatermark(const std::string& picName, bool checkVip);
    static int GetAdGetGemRemainCount();
    static bool ReduceWatchAdToGetGemCount();

    // Themes.
    static bool IsFeatureUnlock(const std::string& featureId);
    static void UnlockFeature(const std::string& featureId);
    static bool IsFeatureShownRedTip(const std::string& featureId);
    static void SetFeatureShownRedTip(const std::string& featureId);
    static bool RecordFavouriteFeature(const std::string& featureId);
    static bool RemoveFavouriteFeature(const std::string& featureId);
    static std::vector<std::string> GetAllMyFavouriteFeatures();
    static bool IsMyFavouriteFeature(const std::string& featureId);
    static std::vector<std::shared_ptr<const NetFeatureConfig>> GetNetFeatureConfigList();
    static std::shared_ptr<const NetFeatureConfig> GetNetFeatureConfig(const std::string& featureId);
    static bool IsFeatureAllFinished(const std::string& featureId, bool check);
    static bool IsFeatureAllFinished(const NetFeatureConfig* config, bool check);
    static std::pair<int, int> GetFeatureFinishProgress(const NetFeatureConfig* config, bool check);
    static void UpdateFeatureConfig(const TempData_FeatureConfig& config);
    // {onlyProp, price} for a gem theme with a price that is not unlocked; else {notLock, 0}.
    static FeatureUnlockData GetFeatureUnlokData(const NetFeatureConfig* config);
    // Whether the theme's new tag shows: not seen, and unlocked today or since the last login.
    static bool HasNewTag(const NetFeatureConfig* config);
    static bool IsExistNeedRedTipFeature();

    // Download addresses and MD5 values.
    static void AddOrModifyUiImage(const std::string& nameID, const std::string& url);
    static void AddOrModifyPicAssetConfig(const TempData_BasePicture& picture, bool useNewCoverOld);
    static std::optional<PicAssetConfig> GetPicAssetConfig(const std::string& picName);
    static std::optional<std::string> GetUiImageUrl(const std::string& nameID);
    static void AddOrModifyPicMd5(const TempData_BasePicture& picture);
    static void AddOrModifyUiImageMd5(const std::string& nameID, const std::string& md5);
    static void OnBuiltInUiImageMd5Changed(const std::string& nameID, const std::string& md5, bool coverOld);

    // The daily reward and the must-reload list.
    static DaliyRewardStatusData GetDailyRewardStatusData();
    static bool OnShowDailyReward();
    static bool CheckDataInDirtyData(const std::string& picName);
    static void TryRemoveDirtyData(const std::string& picName);

    // Asks the content server for pictures by name; without the backup proxy the callback gets
    // Unknown at once.
    static void RequestMultiPictureConfig(const std::vector<std::string>& picNames,
                                          INetBackupPictureDataProxy::Callback onFinish);

    // Store prices (none, 0, none without a store); no subscription is ever active.
    static std::optional<std::string> GetProductShowPrice(KestinGame::ProductName product);
    static std::optional<std::string> GetProductShowPrice(const std::string& productId);
    static float GetProductPriceValue(KestinGame::ProductName product);
    static float GetProductPriceValue(const std::string& productId);
    static std::optional<std::string> GetProductPriceSymbol(KestinGame::ProductName product);
    static std::optional<std::string> GetProductPriceSymbol(const std::string& productId);
    static bool IsVip() { return false; }
    static int GetVipLevel() { return 0; }
    // The store catalogue's row and plan rewards; none without a store.
    static std::optional<IapMap> GetIapMapByProductId(const std::string& productId);
    static std::optional<IapMap> GetIapMapByProductName(KestinGame::ProductName product);
    static std::optional<PackageReward> GetProductReward(KestinGame::ProductType type, int typeValue);
    // Whether the player removed that kind of ad; nothing removes ads in this game.
    static bool HasRemoveAds(RemoveAdType) { return false; }

    // Game and screen helpers.
    // The game registry's current game; None without the jigsaw game.
    static KestinGame::KGame GetCurrentGameType();
    static bool CanAbortEnterProgress(KestinGame::EnterJigsawGameStepStatus status) {
        return status == KestinGame::EnterJigsawGameStepStatus::DownFromNet;
    }
    static bool TryAbortEnterProgress();
    static void PlaySound2D(const std::string& soundName);
    // Drops double taps: false within 0.5 s of game time after the last accepted tap.
    static bool CheckAndSetClickGolalCD();
    // Canvas units the bottom banner takes: at least 110.
    static float GetBannerHeight();
    static float GetAdBannerHeight();
    static float GetPadAdBannerHeight();
    // 36, 64, 100, 144, 225, 400 pieces and 5, 10, 15, 25, 45, 85 gems for the sizes 0..5; 0 else.
    static int GetPieceCountBySizeType(int sizeType);
    static int GetRewardCountBySizeType(int sizeType);

    static constexpr float globalClickCD = 0.5f;

private:
    static DataManager* Manager() { return DataManager::InstanceNotAutoCreate(); }
    // Whether a gem theme the player bought holds the picture.
    static bool IsPicOfBoughtFeature(const std::string& picName);
    template <class T>
    static T* Proxy() {
        DataManager* manager = Manager();
        return manager != nullptr ? manager->GetData<T>() : nullptr;
    }
    template <class I>
    static I* Content() {
        DataManager* manager = Manager();
        return manager != nullptr ? manager->FindProxy<I>() : nullptr;
    }
};

}  // namespace PelkoParade::QD
