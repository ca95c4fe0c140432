/*
 * Stores pictures that were requested by name and finds them again by that name. A request only
 * passes its result code and reply on to the caller; the storing happens in the handler of the
 * picture event, which sorts each reply into one of three groups and writes the cache. Each group
 * is a saved list plus a map over the same shared records, so updating a record through the map
 * also changes what is saved. Load has to rebuild the maps whenever it replaces the lists.
 */
#include "data/content/NetBackupPictureDataProxy.h"

#include <algorithm>

#include "data/content/ContentCache.h"
#include "data/globals/GlobalConst.h"
#include "data/globals/PathDefine.h"
#include "data/net/NetHelper.h"
#include "framework/core/events/GameResponse.h"

namespace PelkoParade::QD {

using KestinGame::GameResponse;

namespace {

// Rebuilds the map from a loaded list. Null and unnamed entries are left out, and of two records
// with the same name the first one stays.
template <class Picture>
void Index(const std::vector<std::shared_ptr<Picture>>& list,
           std::unordered_map<std::string, std::shared_ptr<Picture>>& map) {
    map.clear();
    for (const std::shared_ptr<Picture>& picture : list) {
        if (picture && !picture->GetPicNameID().empty()) {
            map.try_emplace(picture->GetPicNameID(), picture);
        }
    }
}

// A picture without a class list belongs to no class, so it ends up in the gallery group.
bool HasClass(const TempData_BasePicture& picture, int classId) {
    const auto& ids = picture.picClassIdList;
    return ids && std::find(ids->begin(), ids->end(), classId) != ids->end();
}

// The record of the name in the map, made and listed when there is none.
template <class Picture>
Picture& Stored(const std::string& picName, std::unordered_map<std::string, std::shared_ptr<Picture>>& map,
                std::vector<std::shared_ptr<Picture>>& list) {
    // The lookup inserts an empty handle for a new name, and the reference lets the new record be
    // put straight into the map. Map and list then share it.
    std::shared_ptr<Picture>& picture = map[picName];
    if (!picture) {
        picture = std::make_shared<Picture>();
        list.push_back(picture);
    }
    return *picture;
}

}  // namespace

void NetBackupPictureDataProxy::Init() {
    ContentDataProxy::Init();
    m_PictureSubscription = GameResponse::NetLoad::onFinishLoadPictureConfig.Subscribe(
        WhileAlive([this](const auto& args) { OnFinishLoadPictureConfig(args); }));
}

void NetBackupPictureDataProxy::Load() {
    auto record = ContentCache::Read<BackupPictureSaveData>(PathDefine::GetNewConfigSavePath(kCacheName));
    // With no readable cache the data is reset to empty, so a second load keeps nothing of the
    // first.
    m_picSaveData = record ? std::move(*record) : BackupPictureSaveData();
    Index(m_picSaveData.galleryPicList, m_galleryPicDic);
    Index(m_picSaveData.dailyPicList, m_dailyPicDic);
    Index(m_picSaveData.featurePicList, m_featurePicDic);
    m_isDone = true;
}

void NetBackupPictureDataProxy::WriteToFile() {
    ContentCache::Write(PathDefine::GetNewConfigSavePath(kCacheName), m_picSaveData);
}

void NetBackupPictureDataProxy::RequestMultiPictureConfig(const std::vector<std::string>& picNames,
                                                          Callback onFinish) {
    if (m_isLoading_MultiPicture) {
        onFinish(NetLoadResponseType::Loading, nullptr);
        return;
    }
    // Set before sending: if the answer came during the call, setting it afterwards would block
    // later requests for good.
    m_isLoading_MultiPicture = true;
    NetHelper::RequestMultiPictureConfig(
        picNames, WhileAlive([this, onFinish](NetLoadResponseType code, const auto& args) {
            // Cleared before the callback, so that the callback can start the next request.
            m_isLoading_MultiPicture = false;
            onFinish(code, args);
        }));
}

void NetBackupPictureDataProxy::OnFinishLoadPictureConfig(
    const std::shared_ptr<KestinGame::FinishLoadPictureConfigArgs>& args) {
    if (!args || args->picList.empty()) {
        return;
    }
    for (const std::shared_ptr<TempData_GalleryPicture>& reply : args->picList) {
        if (reply->picName.empty()) {
            continue;
        }
        // The daily class is tested first, so a picture carrying both the daily and the theme
        // class is kept as a daily one.
        if (HasClass(*reply, GlobalConst::kDailyPicClass)) {
            Stored(reply->picName, m_dailyPicDic, m_picSaveData.dailyPicList).Copy(*reply);
        } else if (HasClass(*reply, GlobalConst::kPicClassId_Feature)) {
            Stored(reply->picName, m_featurePicDic, m_picSaveData.featurePicList).Copy(*reply);
        } else {
            Stored(reply->picName, m_galleryPicDic, m_picSaveData.galleryPicList).Copy(*reply);
        }
    }
    WriteToFile();
}

template <class Picture>
std::shared_ptr<Picture> NetBackupPictureDataProxy::Find(
    const std::unordered_map<std::string, std::shared_ptr<Picture>>& map, const std::string& picName) {
    auto found = map.find(picName);
    return found != map.end() ? found->second : nullptr;
}

std::shared_ptr<const IPicData> NetBackupPictureDataProxy::GetPictureData(const std::string& picName) const {
    if (picName.empty()) {
        return nullptr;
    }
    if (auto gallery = Find(m_galleryPicDic, picName)) {
        return gallery;
    }
    if (auto daily = Find(m_dailyPicDic, picName)) {
        return daily;
    }
    return Find(m_featurePicDic, picName);
}

}  // namespace PelkoParade::QD
