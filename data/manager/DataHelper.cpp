/*
 * Gives the rest of the app one static entry point to the data layer, holding no data of its own.
 * Most calls look up a proxy or an outside link (store, jigsaw, platform), pass the question on
 * and return an empty value when it is not there, so they can be made before the data is loaded.
 * Some add rules that span several proxies: whether a picture or feature is unlocked, what a
 * deletion removes, and which feature counts as new. The rest are a shared tap cool-down, the
 * banner height and the tables by puzzle size.
 */
#include "data/manager/DataHelper.h"

#include <algorithm>

#include "data/globals/GlobalData.h"
#include "data/language/LanguageProxy.h"
#include "data/manager/DataLinks.h"
#include "data/manager/INetBannerDataProxy.h"
#include "data/manager/INetDailyDataProxy.h"
#include "data/manager/INetFeatureDataProxy.h"
#include "data/manager/INetPictureDataProxy.h"
#include "data/md5/MD5ConfigDataProxy.h"
#include "data/md5/NetAssetDataProxy.h"
#include "data/player/DailyRewardDataProxy.h"
#include "data/player/DirtyDataProxy.h"
#include "data/player/PlayerDataProxy.h"
#include "data/player/ShowProxy.h"
#include "data/player/UserPropDataProxy.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "framework/core/tools/CanvasMetrics.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/core/tools/TimeManager.h"

namespace PelkoParade::QD {

namespace {

using KestinGame::FeatureStateType;
using KestinGame::PropType;

// Both tables are indexed by the same size type, so their entries must stay in step: size type 2
// means 100 pieces and a reward of 15. A seventh size also needs the array length and the bound in
// FromTable changed.
constexpr int kPieceCounts[] = {36, 64, 100, 144, 225, 400};
constexpr int kRewardCounts[] = {5, 10, 15, 25, 45, 85};

// The scaled game time of the last accepted tap, kept per run of the engine.
struct ClickCoolDown {
    float lastGlobalClickTime = 0.0f;
};

// The proxy's answer, or the answer type's empty value without the proxy.
template <class T, class F>
auto With(T* proxy, F&& ask) -> decltype(ask(*proxy)) {
    // The empty value is false, 0, an empty text or list, a null pointer or no optional, depending
    // on the answer type. A caller therefore cannot tell a missing proxy from a real negative
    // answer. The function passed in runs before With returns, which is why the callers can
    // capture their parameters by reference.
    if (proxy == nullptr) {
        return {};
    }
    return ask(*proxy);
}

int FromTable(const int (&table)[6], int sizeType) {
    // The index comes from the caller and is checked at both ends: -1 and 6 give 0 instead of
    // reading outside the table.
    return sizeType >= 0 && sizeType < 6 ? table[sizeType] : 0;
}

}  // namespace

DataHelper::TimePoint DataHelper::GetDate() {
    return KavoFramWork::TimeManager::Instance()->GetDate();
}

DataHelper::TimePoint DataHelper::GetTime() {
    return KavoFramWork::TimeManager::Instance()->GetTime();
}

std::string DataHelper::GetLocalizationText(const std::string& key) {
    // Without the language proxy the answer is an empty text, not the key; the fallback to the key
    // happens inside LanguageProxy.
    return With(Proxy<LanguageProxy>(), [&](LanguageProxy& p) { return p.GetText(key); });
}

KestinGame::SystemLanguage DataHelper::GetCurrentLanguage() {
    LanguageProxy* language = Proxy<LanguageProxy>();
    return language != nullptr ? language->CurrentLanguage() : KestinGame::SystemLanguage::English;
}

bool DataHelper::IsKeyContain(const std::string& key) {
    return With(Proxy<LanguageProxy>(), [&](LanguageProxy& p) { return p.CheckKeyContain(key); });
}

int DataHelper::GetPropCount(PropType type) {
    return With(Proxy<UserPropDataProxy>(), [&](UserPropDataProxy& p) { return p.GetPropCount(type); });
}

int DataHelper::GetPropCount_Show(PropType type) {
    // These counts come from ShowProxy, not from UserPropDataProxy, so they can differ from
    // GetPropCount. Types other than Hint and Gem have no such count: they read as 0 here and are
    // ignored by the two setters below.
    ShowProxy* show = ShowProxy::Instance();
    return type == PropType::Hint ? show->HintsCount() : type == PropType::Gem ? show->GemCount() : 0;
}

void DataHelper::AddPropCount_Show(PropType type, int count) {
    if (type == PropType::Hint) {
        ShowProxy::Instance()->AddHintsData(count);
    } else if (type == PropType::Gem) {
        ShowProxy::Instance()->AddGemData(count);
    }
}

void DataHelper::SetPropCount_Show(PropType type, int count) {
    if (type == PropType::Hint) {
        ShowProxy::Instance()->SetHintsData(count);
    } else if (type == PropType::Gem) {
        ShowProxy::Instance()->SetGemsData(count);
    }
}

bool DataHelper::AddPropCount(PropType type, int count, PropChangedReason reason, bool autoOpenRewardWindown,
                              bool saveImmediately) {
    return With(Proxy<UserPropDataProxy>(), [&](UserPropDataProxy& p) {
        return p.AddSingleCount(type, count, reason, autoOpenRewardWindown, saveImmediately);
    });
}

bool DataHelper::AddPropCountShownLater(PropType type, int count, PropChangedReason reason) {
    // A single change is wrapped in a list because the proxy takes several at once; false also
    // means that there was no proxy.
    return With(Proxy<UserPropDataProxy>(), [&](UserPropDataProxy& p) {
        return p.AddPropCountShownLater({AddPropInfo(type, count)}, reason);
    });
}

void DataHelper::ShowPropReward(PropType type, int count, PropChangedReason reason) {
    // A static call, so unlike its neighbours it is made whether or not the proxy exists.
    UserPropDataProxy::ShowReward({AddPropInfo(type, count)}, reason);
}

bool DataHelper::AddMultiPropCount(int hintCount, int gemCount, PropChangedReason reason,
                                   bool autoOpenRewardWindown) {
    // Two non-zero counts go to the proxy as one batch with a single result. With only one, as in
    // (3, 0), it becomes a plain AddPropCount of 3 hints, and (0, 0) returns false without asking
    // the proxy. Negative counts are non-zero and are passed on as well.
    if (hintCount != 0 && gemCount != 0) {
        return AddMultiPropCount(
            {AddPropInfo(PropType::Hint, hintCount), AddPropInfo(PropType::Gem, gemCount)}, reason,
            autoOpenRewardWindown);
    }
    if (hintCount != 0) {
        return AddPropCount(PropType::Hint, hintCount, reason, autoOpenRewardWindown, false);
    }
    return gemCount != 0 && AddPropCount(PropType::Gem, gemCount, reason, autoOpenRewardWindown, false);
}

bool DataHelper::AddMultiPropCount(const std::vector<AddPropInfo>& changes, PropChangedReason reason,
                                   bool autoOpenRewardWindown) {
    return With(Proxy<UserPropDataProxy>(), [&](UserPropDataProxy& p) {
        // The last argument is fixed to false, so a batch never asks for an immediate save; only
        // the single AddPropCount lets the caller choose.
        return p.AddMultiPropCount(changes, reason, autoOpenRewardWindown, false);
    });
}

std::shared_ptr<const IPicData> DataHelper::GetGalleryPictureData(const std::string& picName) {
    return With(Content<INetPictureDataProxy>(),
                [&](INetPictureDataProxy& p) { return p.GetNetPictureData(picName); });
}

std::shared_ptr<const IPicData> DataHelper::GetDailyPictureData(const std::string& picName) {
    return With(Content<INetDailyDataProxy>(), [&](INetDailyDataProxy& p) { return p.GetPicture(picName); });
}

std::shared_ptr<const IPicData> DataHelper::GetFeaturePictureData(const std::string& picName) {
    return With(Content<INetFeatureDataProxy>(),
                [&](INetFeatureDataProxy& p) { return p.GetPicture(picName); });
}

std::shared_ptr<const IPicData> DataHelper::GetBackupPicData(const std::string& picName) {
    return With(Content<INetBackupPictureDataProxy>(),
                [&](INetBackupPictureDataProxy& p) { return p.GetPictureData(picName); });
}

// Searches the gallery, the daily pictures, the features and the backup in that order and returns
// the first hit. A name known to both the gallery and the daily pictures therefore gives the
// gallery's record; changing the order changes which record callers get.
std::shared_ptr<const IPicData> DataHelper::GetGenericPicData(const std::string& picName) {
    if (picName.empty()) {
        return nullptr;
    }
    // The four functions can share one list because they are static and have the same signature; a
    // further source needs the same form.
    for (auto find :
         {&GetGalleryPictureData, &GetDailyPictureData, &GetFeaturePictureData, &GetBackupPicData}) {
        if (std::shared_ptr<const IPicData> found = find(picName)) {
            return found;
        }
    }
    return nullptr;
}

std::shared_ptr<const IPicData> DataHelper::GetPicDataWithType(const std::string& picName, PicTypeInUI type) {
    if (picName.empty()) {
        return nullptr;
    }
    switch (type) {
        case PicTypeInUI::baseType:
            return GetGenericPicData(picName);
        case PicTypeInUI::daily:
            return GetDailyPictureData(picName);
        case PicTypeInUI::feature:
            return GetFeaturePictureData(picName);
        // A type without a case looks in the gallery alone, whereas baseType searches all four
        // sources.
        default:
            return GetGalleryPictureData(picName);
    }
}

// Answers whether the picture may be opened; the second parameter has no effect. A missing picture
// or an empty name counts as open.
bool DataHelper::GetPicUnlokData(const IPicData* picture, bool) {
    if (picture == nullptr || picture->GetPicNameID().empty()) {
        return true;
    }
    std::string name = picture->GetPicNameID();
    // Any one reason is enough: the player has a record of it, it was unlocked singly, it is not
    // of the Video type, or it belongs to a bought feature. So None and Unknown pictures are open
    // from the start, and the feature search, the longest step, runs only for a Video picture that
    // nothing else has opened.
    return GetMyPic(name) || IsPicUnlock(name) || picture->GetPicUnlockType() != PicUnlockType::Video ||
           IsPicOfBoughtFeature(name);
}

bool DataHelper::IsPicOfBoughtFeature(const std::string& picName) {
    const auto themes = With(Content<INetFeatureDataProxy>(),
                             [&](INetFeatureDataProxy& p) { return p.GetFeaturesOfPicture(picName); });
    return std::any_of(
        themes.begin(), themes.end(), [](const std::shared_ptr<const NetFeatureConfig>& theme) {
            // Both conditions are needed. A feature that is not sold for gems does not open its
            // Video pictures, even though the feature itself counts as not locked.
            return theme->unlockType == FeatureUnlockType::Gem && IsFeatureUnlock(theme->featureId);
        });
}

PicUnlockType DataHelper::StringToPicUnlockType(const std::string& text) {
    if (text.empty()) {
        return PicUnlockType::None;
    }
    // The empty text gives None, "1" gives Video, and anything else, such as "2", gives Unknown.
    return text == "1" ? PicUnlockType::Video : PicUnlockType::Unknown;
}

bool DataHelper::StringToPicUnlockType(const std::string& text, PicUnlockType& type) {
    // Unlike the overload above, this one reports failure for the empty text as well and then
    // leaves the caller's value as it was.
    if (text != "1") {
        return false;
    }
    type = PicUnlockType::Video;
    return true;
}

std::vector<std::shared_ptr<const GalleryItemData>> DataHelper::GetPictureList(int classId) {
    return With(Content<INetPictureDataProxy>(),
                [&](INetPictureDataProxy& p) { return p.GetNetPictureList(classId); });
}

std::optional<PictureClass> DataHelper::GetPicClassByName(const std::string& name) {
    return With(Content<INetPictureDataProxy>(),
                [&](INetPictureDataProxy& p) { return p.GetPicClassByName(name); });
}

std::optional<PictureClass> DataHelper::GetPicClassById(int classId) {
    return With(Content<INetPictureDataProxy>(),
                [&](INetPictureDataProxy& p) { return p.GetPicClassById(classId); });
}

std::optional<PicClassImage> DataHelper::GetPicClassImageById(int classId) {
    return With(Content<INetPictureDataProxy>(),
                [&](INetPictureDataProxy& p) { return p.GetPicClassImageById(classId); });
}

bool DataHelper::IsCategoryDataLoading(int classId) {
    return With(Content<INetPictureDataProxy>(),
                [&](INetPictureDataProxy& p) { return p.IsClassDataLoading(classId); });
}

bool DataHelper::IsCategoryDataNeedRequest(int classId) {
    return With(Content<INetPictureDataProxy>(),
                [&](INetPictureDataProxy& p) { return p.IsNeedRequestData(classId); });
}

bool DataHelper::IsCategoryDataEnd(int classId) {
    return With(Content<INetPictureDataProxy>(),
                [&](INetPictureDataProxy& p) { return p.IsClassDataEnd(classId); });
}

std::vector<PictureClass> DataHelper::GetAllPicClass() {
    return With(Content<INetPictureDataProxy>(), [](INetPictureDataProxy& p) { return p.GetAllPicClass(); });
}

std::vector<std::shared_ptr<const NetBannerConfig>> DataHelper::GetNetBannerConfigs() {
    return With(Content<INetBannerDataProxy>(),
                [](INetBannerDataProxy& p) { return p.GetNetBannerConfigList(); });
}

std::vector<std::string> DataHelper::GetDailyPictureDataList() {
    return With(Content<INetDailyDataProxy>(), [](INetDailyDataProxy& p) { return p.GetPictureList(); });
}

std::shared_ptr<const DailyPicture> DataHelper::GetDailyPictureByDayTime(const DateTime& date) {
    return With(Content<INetDailyDataProxy>(),
                [&](INetDailyDataProxy& p) { return p.GetDailyPictureByDayTime(date); });
}

std::string DataHelper::GetDailyPicNameByDate(const DateTime& date) {
    return With(Content<INetDailyDataProxy>(), [&](INetDailyDataProxy& p) { return p.GetPicNameByDt(date); });
}

std::optional<DateTimeRangeResult> DataHelper::GetDailyDateRange() {
    // The range is wrapped in an optional so that a missing proxy gives none rather than a default
    // range that looks real.
    return With(Content<INetDailyDataProxy>(),
                [](INetDailyDataProxy& p) { return std::optional<DateTimeRangeResult>(p.GetDateRange()); });
}

bool DataHelper::CheckDailyDataVisible(const DateTime& date) {
    return With(Content<INetDailyDataProxy>(),
                [&](INetDailyDataProxy& p) { return p.CheckDailyDataVisible(date); });
}

std::optional<MyPictureInfo> DataHelper::GetMyPic(const std::string& picName) {
    // The caller gets a copy, so changing it does not change the player's record.
    return With(Proxy<PlayerDataProxy>(), [&](PlayerDataProxy& p) { return p.GetMyPic(picName); });
}

bool DataHelper::PicIsFinish(const std::string& picName) {
    std::optional<MyPictureInfo> picture = GetMyPic(picName);
    return picture && picture->isFinished;
}

bool DataHelper::IsPictureHasPainted(const std::string& picName, bool ignoreProgress0) {
    std::optional<MyPictureInfo> picture = GetMyPic(picName);
    // A record with progress 0 counts as painted only when ignoreProgress0 is false; with true,
    // the progress must be above 0.
    return picture && (!ignoreProgress0 || picture->progress > 0.0f);
}

std::vector<MyPictureInfo> DataHelper::GetAllMyPics(bool ignoreProgress0) {
    return With(Proxy<PlayerDataProxy>(),
                [&](PlayerDataProxy& p) { return p.GetAllMyPics(ignoreProgress0); });
}

std::vector<MyPictureInfo> DataHelper::GetAllFinishedPic() {
    return With(Proxy<PlayerDataProxy>(), [](PlayerDataProxy& p) { return p.GetAllFinishedPic(); });
}

int DataHelper::GetAllFinishPicCount() {
    // Builds the whole list just to count it, so keep the result rather than asking repeatedly in
    // a loop.
    return static_cast<int>(GetAllFinishedPic().size());
}

std::optional<LastPlayRecordInfo> DataHelper::GetLastPlayRecordInfo() {
    return With(Proxy<PlayerDataProxy>(), [](PlayerDataProxy& p) { return p.GetLastPlayRecordInfo(); });
}

void DataHelper::DeleteMyPicture(const std::string& picName) {
    PlayerDataProxy* player = Proxy<PlayerDataProxy>();
    // Nothing is touched, the jigsaw's data included, unless the player has a record of this name.
    if (player == nullptr || picName.empty() || !player->GetMyPic(picName)) {
        return;
    }
    // The board data and the player's record are kept in different places and both have to go.
    // Without the jigsaw link the record is still deleted.
    if (std::shared_ptr<IJigsawLink> jigsaw = DataLinks::Jigsaw()) {
        jigsaw->DeleteRecordData(picName);
    }
    player->DeleteMyPic(picName);
}

// A picture can be finished and have a new board in progress at the same time, and then appears on
// two pages. Deleting it on the finished page removes the finished state and keeps the board;
// deleting it on the other page removes the board and keeps the finished state. In every other
// case there is only one state, and the whole picture is deleted.
void DataHelper::DeleteMyPictureFromPage(const std::string& picName, bool finishedPage) {
    PlayerDataProxy* player = Proxy<PlayerDataProxy>();
    std::optional<MyPictureInfo> record = player != nullptr ? player->GetMyPic(picName) : std::nullopt;
    // A missing player proxy leaves the record empty and ends in this branch, where
    // DeleteMyPicture returns at once; the branches below can therefore use player without a
    // check.
    if (!record || !record->isFinished || !record->HasBoardInProgress()) {
        DeleteMyPicture(picName);
    } else if (finishedPage) {
        player->DeleteFinishedState(picName);
    } else {
        if (std::shared_ptr<IJigsawLink> jigsaw = DataLinks::Jigsaw()) {
            // The jigsaw's saved board goes together with the player's note of it; the record
            // itself stays because it carries the finished state.
            jigsaw->DeleteRecordData(picName);
        }
        player->DeleteBoardInProgress(picName);
    }
}

bool DataHelper::IsPicUnlock(const std::string& picName) {
    return With(Proxy<PlayerDataProxy>(), [&](PlayerDataProxy& p) { return p.IsPicUnlock(picName); });
}

void DataHelper::UnlockPic(const std::string& picName) {
    if (PlayerDataProxy* player = Proxy<PlayerDataProxy>()) {
        player->UnlockPic(picName);
    }
}

bool DataHelper::IsPictureHasRemoveWatermark(const std::string& picName) {
    return With(Proxy<PlayerDataProxy>(),
                [&](PlayerDataProxy& p) { return p.IsPictureHasRemoveWatermark(picName); });
}

void DataHelper::RemovePictureWatermark(const std::string& picName) {
    if (PlayerDataProxy* player = Proxy<PlayerDataProxy>()) {
        player->RemovePicWatermark(picName);
    }
}

bool DataHelper::IsPicRemoveWatermark(const std::string& picName, bool) {
    // The second parameter has no effect, and an empty name is answered with false without asking
    // the proxy.
    return !picName.empty() && IsPictureHasRemoveWatermark(picName);
}

int DataHelper::GetAdGetGemRemainCount() {
    return With(Proxy<PlayerDataProxy>(), [](PlayerDataProxy& p) { return p.GetAdGetGemRemainCount(); });
}

bool DataHelper::ReduceWatchAdToGetGemCount() {
    return With(Proxy<PlayerDataProxy>(), [](PlayerDataProxy& p) { return p.ReduceWatchAdToGetGemCount(); });
}

bool DataHelper::IsFeatureUnlock(const std::string& featureId) {
    // The unlock and the red tip are two states of the same feature entry, told apart by the
    // FeatureStateType; setting one here does not name the other.
    return With(Proxy<PlayerDataProxy>(),
                [&](PlayerDataProxy& p) { return p.GetFeatureState(featureId, FeatureStateType::unlock); });
}

void DataHelper::UnlockFeature(const std::string& featureId) {
    if (PlayerDataProxy* player = Proxy<PlayerDataProxy>()) {
        player->SetFeatureState(featureId, FeatureStateType::unlock, true);
    }
}

bool DataHelper::IsFeatureShownRedTip(const std::string& featureId) {
    return With(Proxy<PlayerDataProxy>(),
                [&](PlayerDataProxy& p) { return p.GetFeatureState(featureId, FeatureStateType::redTip); });
}

void DataHelper::SetFeatureShownRedTip(const std::string& featureId) {
    if (PlayerDataProxy* player = Proxy<PlayerDataProxy>()) {
        player->SetFeatureState(featureId, FeatureStateType::redTip, true);
    }
}

bool DataHelper::RecordFavouriteFeature(const std::string& featureId) {
    return With(Proxy<PlayerDataProxy>(),
                [&](PlayerDataProxy& p) { return p.RecordFavouriteFeature(featureId); });
}

bool DataHelper::RemoveFavouriteFeature(const std::string& featureId) {
    return With(Proxy<PlayerDataProxy>(),
                [&](PlayerDataProxy& p) { return p.RemoveFavouriteFeature(featureId); });
}

std::vector<std::string> DataHelper::GetAllMyFavouriteFeatures() {
    return With(Proxy<PlayerDataProxy>(), [](PlayerDataProxy& p) { return p.GetAllMyFavouriteFeature(); });
}

bool DataHelper::IsMyFavouriteFeature(const std::string& featureId) {
    return With(Proxy<PlayerDataProxy>(),
                [&](PlayerDataProxy& p) { return p.IsExistFavouriteFeature(featureId); });
}

std::vector<std::shared_ptr<const NetFeatureConfig>> DataHelper::GetNetFeatureConfigList() {
    return With(Content<INetFeatureDataProxy>(),
                [](INetFeatureDataProxy& p) { return p.GetFeatureConfigList(); });
}

std::shared_ptr<const NetFeatureConfig> DataHelper::GetNetFeatureConfig(const std::string& featureId) {
    return With(Content<INetFeatureDataProxy>(),
                [&](INetFeatureDataProxy& p) { return p.GetFeatureConfig(featureId); });
}

bool DataHelper::IsFeatureAllFinished(const std::string& featureId, bool check) {
    return With(Content<INetFeatureDataProxy>(),
                [&](INetFeatureDataProxy& p) { return p.IsFeatureAllFinished(featureId, check); });
}

bool DataHelper::IsFeatureAllFinished(const NetFeatureConfig* config, bool check) {
    return With(Content<INetFeatureDataProxy>(),
                [&](INetFeatureDataProxy& p) { return p.IsFeatureAllFinished(config, check); });
}

std::pair<int, int> DataHelper::GetFeatureFinishProgress(const NetFeatureConfig* config, bool check) {
    // Without the proxy the pair is {0, 0}, so check the second number before dividing by it.
    return With(Content<INetFeatureDataProxy>(),
                [&](INetFeatureDataProxy& p) { return p.GetFeatureFinishProgress(config, check); });
}

void DataHelper::UpdateFeatureConfig(const TempData_FeatureConfig& config) {
    if (INetFeatureDataProxy* features = Content<INetFeatureDataProxy>()) {
        features->Set_TempData_FeatureConfig(config);
    }
}

FeatureUnlockData DataHelper::GetFeatureUnlokData(const NetFeatureConfig* config) {
    // A feature is locked only if it is sold for gems, has a price above 0 and has not been
    // unlocked. A gem feature with the price 0, or a null config, is therefore not locked.
    if (config != nullptr && config->unlockType == FeatureUnlockType::Gem && config->unlockNum > 0 &&
        !IsFeatureUnlock(config->featureId)) {
        // The price travels with the lock state, so the caller need not read the config again.
        return {FeatureUnlockData::UnlockType::onlyProp, config->unlockNum};
    }
    return {FeatureUnlockData::UnlockType::notLock, 0};
}

bool DataHelper::HasNewTag(const NetFeatureConfig* config) {
    // Once its red tip has been shown, a feature is no longer new, whatever its date.
    if (config == nullptr || Manager() == nullptr || IsFeatureShownRedTip(config->featureId)) {
        return false;
    }
    // Today is tested separately because the cached login can itself be today: a first-ever launch
    // stores the current time there, and the comparison below would then miss a feature unlocked
    // today.
    if (config->unlockDate.IsSameDay(DateTime::FromTimePoint(GetDate()))) {
        return true;
    }
    // Compares with the login before today's first launch, since the plain last login is already
    // today. With a cached login on the 5th and today the 8th, a feature unlocked on the 7th is
    // new and one from the 3rd is not.
    return config->unlockDate > DateTime::FromTimePoint(GlobalData::LastLoginDateTimeCache());
}

bool DataHelper::IsExistNeedRedTipFeature() {
    // Stops at the first new feature, as the caller only needs to know whether there is one.
    for (const std::shared_ptr<const NetFeatureConfig>& config : GetNetFeatureConfigList()) {
        if (HasNewTag(config.get())) {
            return true;
        }
    }
    return false;
}

void DataHelper::AddOrModifyUiImage(const std::string& nameID, const std::string& url) {
    if (NetAssetDataProxy* assets = Proxy<NetAssetDataProxy>()) {
        assets->AddOrModifyUiImage(NetUiImageConfig{nameID, url});
    }
}

void DataHelper::AddOrModifyPicAssetConfig(const TempData_BasePicture& picture, bool useNewCoverOld) {
    if (NetAssetDataProxy* assets = Proxy<NetAssetDataProxy>()) {
        assets->AddOrModifyPicAssetConfig(picture, useNewCoverOld);
    }
}

std::optional<PicAssetConfig> DataHelper::GetPicAssetConfig(const std::string& picName) {
    return With(Proxy<NetAssetDataProxy>(),
                [&](NetAssetDataProxy& p) { return p.GetPicAssetConfig(picName); });
}

std::optional<std::string> DataHelper::GetUiImageUrl(const std::string& nameID) {
    return With(Proxy<NetAssetDataProxy>(), [&](NetAssetDataProxy& p) { return p.GetUiImageUrl(nameID); });
}

void DataHelper::AddOrModifyPicMd5(const TempData_BasePicture& picture) {
    if (MD5ConfigDataProxy* md5 = Proxy<MD5ConfigDataProxy>()) {
        md5->AddOrModifyPicMd5(picture);
    }
}

void DataHelper::AddOrModifyUiImageMd5(const std::string& nameID, const std::string& md5) {
    if (MD5ConfigDataProxy* tables = Proxy<MD5ConfigDataProxy>()) {
        tables->AddOrModifyUiImageMd5(nameID, md5);
    }
}

void DataHelper::OnBuiltInUiImageMd5Changed(const std::string& nameID, const std::string& md5,
                                            bool coverOld) {
    if (MD5ConfigDataProxy* tables = Proxy<MD5ConfigDataProxy>()) {
        tables->OnBuiltInUiImageMd5Changed(nameID, md5, coverOld);
    }
}

DaliyRewardStatusData DataHelper::GetDailyRewardStatusData() {
    DailyRewardDataProxy* reward = Proxy<DailyRewardDataProxy>();
    // The fallback is written out so that a missing proxy reads as a reward already taken, not as
    // one that can be collected.
    return reward != nullptr ? reward->GetDaliyRewardStatusData()
                             : DaliyRewardStatusData{DateTime(), DaliyRewardStatus::Got, 0, 0};
}

bool DataHelper::OnShowDailyReward() {
    return With(Proxy<DailyRewardDataProxy>(), [](DailyRewardDataProxy& p) { return p.OnShowDailyReward(); });
}

bool DataHelper::CheckDataInDirtyData(const std::string& picName) {
    return With(Proxy<DirtyDataProxy>(), [&](DirtyDataProxy& p) { return p.CheckDataInDirtyData(picName); });
}

void DataHelper::TryRemoveDirtyData(const std::string& picName) {
    if (DirtyDataProxy* dirty = Proxy<DirtyDataProxy>()) {
        dirty->RemoveDirtyData(picName);
    }
}

void DataHelper::RequestMultiPictureConfig(const std::vector<std::string>& picNames,
                                           INetBackupPictureDataProxy::Callback onFinish) {
    if (INetBackupPictureDataProxy* backup = Content<INetBackupPictureDataProxy>()) {
        backup->RequestMultiPictureConfig(picNames, std::move(onFinish));
    } else if (onFinish) {
        // The callback is answered even without the proxy, so a caller waiting for it does not
        // hang. This call happens before the function returns and passes a null result, so the
        // callback must accept both.
        onFinish(NetLoadResponseType::Unknown, nullptr);
    }
}

std::optional<std::string> DataHelper::GetProductShowPrice(KestinGame::ProductName product) {
    // The local shared pointer keeps the store link alive until the call has returned; the other
    // link calls below do the same.
    std::shared_ptr<IStoreLink> store = DataLinks::Store();
    return store ? store->GetProductShowPrice(product) : std::nullopt;
}

std::optional<std::string> DataHelper::GetProductShowPrice(const std::string& productId) {
    std::shared_ptr<IStoreLink> store = DataLinks::Store();
    return store ? store->GetProductShowPrice(productId) : std::nullopt;
}

float DataHelper::GetProductPriceValue(KestinGame::ProductName product) {
    std::shared_ptr<IStoreLink> store = DataLinks::Store();
    // A price of 0 can simply mean that the store is not there, so do not read it as free.
    return store ? store->GetProductPriceValue(product) : 0.0f;
}

float DataHelper::GetProductPriceValue(const std::string& productId) {
    std::shared_ptr<IStoreLink> store = DataLinks::Store();
    return store ? store->GetProductPriceValue(productId) : 0.0f;
}

std::optional<std::string> DataHelper::GetProductPriceSymbol(KestinGame::ProductName product) {
    std::shared_ptr<IStoreLink> store = DataLinks::Store();
    // The store returns a plain symbol here, so it is wrapped to keep "no store" apart from an
    // empty symbol.
    return store ? std::optional<std::string>(store->GetProductPriceSymbol(product)) : std::nullopt;
}

std::optional<std::string> DataHelper::GetProductPriceSymbol(const std::string& productId) {
    std::shared_ptr<IStoreLink> store = DataLinks::Store();
    return store ? std::optional<std::string>(store->GetProductPriceSymbol(productId)) : std::nullopt;
}

std::optional<IapMap> DataHelper::GetIapMapByProductId(const std::string& productId) {
    std::shared_ptr<IStoreLink> store = DataLinks::Store();
    return store ? store->GetIapMapByProductId(productId) : std::nullopt;
}

std::optional<IapMap> DataHelper::GetIapMapByProductName(KestinGame::ProductName product) {
    std::shared_ptr<IStoreLink> store = DataLinks::Store();
    return store ? store->GetIapMapByProductName(product) : std::nullopt;
}

std::optional<PackageReward> DataHelper::GetProductReward(KestinGame::ProductType type, int typeValue) {
    std::shared_ptr<IStoreLink> store = DataLinks::Store();
    return store ? store->GetProductReward(type, typeValue) : std::nullopt;
}

KestinGame::KGame DataHelper::GetCurrentGameType() {
    std::shared_ptr<IJigsawLink> jigsaw = DataLinks::Jigsaw();
    return jigsaw ? jigsaw->GetCurrentGameType() : KestinGame::KGame::None;
}

bool DataHelper::TryAbortEnterProgress() {
    std::shared_ptr<IJigsawLink> jigsaw = DataLinks::Jigsaw();
    return jigsaw && jigsaw->TryAbortEnterProgress();
}

void DataHelper::PlaySound2D(const std::string& soundName) {
    std::shared_ptr<IPlatformLink> platform = DataLinks::Platform();
    // An empty name means no sound and is dropped quietly, as is any sound requested without a
    // platform link.
    if (!soundName.empty() && platform) {
        platform->PlaySound2D(soundName, 1.0f);
    }
}

// Tests and takes the cool-down in one step: true means the tap is accepted and the window starts
// anew. Call it once per tap, because a second call for the same tap would be refused.
bool DataHelper::CheckAndSetClickGolalCD() {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    if (runtime == nullptr) {
        // Without a running engine there is no place to keep the time, and the tap is refused.
        return false;
    }
    ClickCoolDown& coolDown = runtime->GetService<ClickCoolDown>();
    float now = Engine::Time::GetTime();
    // A refused tap does not move the stored time. If the cool-down were 0.5 s, a tap accepted at
    // 10.0 would block one at 10.3, and one at 10.5 would pass because the window still counts
    // from 10.0.
    if (now - coolDown.lastGlobalClickTime < globalClickCD) {
        return false;
    }
    coolDown.lastGlobalClickTime = now;
    return true;
}

float DataHelper::GetBannerHeight() {
    // The layout height never falls below 110 canvas units, even if the advert itself is lower.
    return std::max(110.0f, GetAdBannerHeight());
}

// Gives the advert's height in canvas units: converted from the platform's pixels when a height is
// reported, otherwise estimated from the canvas.
float DataHelper::GetAdBannerHeight() {
    float canvasHeight = KavoFramWork::GameUtil::GetUICanvasSize().y;
    std::shared_ptr<IPlatformLink> platform = DataLinks::Platform();
    float bannerPixels = platform ? platform->GetADBannerHeight() : 0.0f;
    float screenHeight = KavoFramWork::CanvasMetrics::GetScreenSize().y;
    // Less than one pixel means that no height is known yet; the screen test also guards the
    // division below.
    if (bannerPixels >= 1.0f && screenHeight > 0.0f) {
        // Scales pixels to the canvas and adds an eighth. On a canvas 1600 high and a screen 2400
        // high, 160 pixels become 1600 * 160 * 1.125 / 2400 = 120, or 170 on an iPad without a
        // home button.
        float height = canvasHeight * bannerPixels * 1.125f / screenHeight;
        return KavoFramWork::GameUtil::IsIPadWithoutPhysicalHomeButton() ? height + 50.0f : height;
    }
    // Only reached without a reported height, so the iPad estimate never replaces a real one.
    if (KavoFramWork::GameUtil::IsIPad()) {
        return GetPadAdBannerHeight();
    }
    // The estimate for other devices: a canvas 1600 high gives 100 + 30 = 130.
    return 0.0625f * canvasHeight + 30.0f;
}

float DataHelper::GetPadAdBannerHeight() {
    // A canvas 1600 high gives 240; the lower bound of 50 only takes effect on canvases below
    // about 333.
    return std::max(50.0f, 0.15f * KavoFramWork::GameUtil::GetUICanvasSize().y);
}

int DataHelper::GetPieceCountBySizeType(int sizeType) {
    // An unknown size type gives 0 pieces, so check the result before dividing by it.
    return FromTable(kPieceCounts, sizeType);
}

int DataHelper::GetRewardCountBySizeType(int sizeType) {
    return FromTable(kRewardCounts, sizeType);
}

}  // namespace PelkoParade::QD
