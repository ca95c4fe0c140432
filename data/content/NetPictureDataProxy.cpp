#include "data/content/NetPictureDataProxy.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/content/ConfigDataProxy.h"
#include "data/content/ContentCache.h"
#include "data/globals/GlobalConst.h"
#include "data/globals/PathDefine.h"
#include "data/manager/DataHelper.h"
#include "data/net/NetHelper.h"
#include "data/net/ServerConfig.h"
#include "data/net/ServerConfigHelper.h"
#include "data/net/TempData_GalleryItem.h"
#include "data/net/TextParts.h"
#include "engine/log/Log.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/ParseHelper.h"
#include "framework/core/pools/HashSetPool.h"

namespace PelkoParade::QD {

using KavoFramWork::ParseHelper;
using KestinGame::GameResponse;

namespace {

constexpr const char* kCategoryImageSuffix = "_category_Image";

bool HasPictures(const TempData_GalleryItem& item) {
    return item.IsPictureType() && !item.pictures.empty();
}

}  // namespace

NetPictureDataProxy::NetPictureDataProxy() = default;
NetPictureDataProxy::~NetPictureDataProxy() = default;

std::optional<std::string> NetPictureDataProxy::PicClassInfo::GetLastNormlaPicId() const {
    for (auto entry = itemList.rbegin(); entry != itemList.rend(); ++entry) {
        if ((*entry)->type == 0 && !(*entry)->normalPicIds.empty()) {
            return (*entry)->normalPicIds.back();
        }
    }
    return std::nullopt;
}

void NetPictureDataProxy::Init() {
    ContentDataProxy::Init();
    m_ConfigSubscription = GameResponse::Common::onRefreshNetGlobalConfig.Subscribe(
        WhileAlive([this](const auto&) { ApplyGroupConfig(); }));
    m_DaySubscription = GameResponse::Common::onEnterTomorrow.Subscribe(
        WhileAlive([this](const auto&) { OnEnterTomorrow(); }));
    ConfigDataProxy::AddDefaultPictureClass(&m_defaultClassMap);
    ConfigDataProxy::AddDefaultClassList(m_defaultPicClassList);
}

void NetPictureDataProxy::Load() {
    ReadClassCache();
    ReadPictureCache();
    ReadCategoryCache();
    ServerConfig::Instance()->RequestGroupConfig();
    m_isDone = true;
}

void NetPictureDataProxy::ReadClassCache() {
    m_localData = ContentCache::Read<NetPictureSaveData>(PathDefine::GetNewConfigSavePath(kClassCacheName));
    if (!m_localData) {
        return;
    }
    m_localData->DoCheck();
    m_localClassDic.clear();
    for (const auto& [key, list] : m_localData->classDic_new) {
        if (list.empty()) {
            continue;
        }
        int classId = ParseHelper::TryParseInt(key, -1);
        if (classId == -1) {
            continue;
        }
        if (m_localClassDic.contains(classId)) {
            Engine::Log::Warning(fmt::format("classId出现重复:{}", classId));
            continue;
        }
        auto& entries = m_localClassDic[classId];
        for (const GalleryItemData& entry : list) {
            entries.push_back(std::make_shared<GalleryItemData>(entry));
        }
    }
}

void NetPictureDataProxy::ReadPictureCache() {
    auto record =
        ContentCache::Read<PictureConfigSaveData>(PathDefine::GetNewConfigSavePath(kPictureCacheName));
    m_picConfigSaveData = record ? std::move(*record) : PictureConfigSaveData();
    if (!record) {
        return;
    }
    m_picConfigSaveData.DoCheck();
    m_allPicDic.clear();
    for (const std::shared_ptr<NormalPicture>& picture : m_picConfigSaveData.picList) {
        if (picture && !picture->GetPicNameID().empty()) {
            m_allPicDic.try_emplace(picture->GetPicNameID(), picture);
        }
    }
}

void NetPictureDataProxy::ReadCategoryCache() {
    auto record =
        ContentCache::Read<NetCategorySaveData>(PathDefine::GetNewConfigSavePath(kCategoryCacheName));
    m_categorySaveData = record ? std::move(*record) : NetCategorySaveData();
    if (!record) {
        return;
    }
    m_categorySaveData.DoCheck();
    m_netClassMap.clear();
    m_netClassImageMap.clear();
    m_cacheClassList = m_categorySaveData.classList;
    auto put = [](auto& list, const auto& value) {
        auto found =
            std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.id == value.id; });
        if (found != list.end()) {
            *found = value;
        } else {
            list.push_back(value);
        }
    };
    for (const PictureClass& picClass : m_categorySaveData.picClassMap) {
        put(m_netClassMap, picClass);
    }
    for (const PicClassImage& image : m_categorySaveData.classImageMap) {
        put(m_netClassImageMap, image);
    }
}

void NetPictureDataProxy::WriteToFile() {
    NetPictureSaveData classes;
    if (m_localData) {
        classes.classDic_new = m_localData->classDic_new;
    }
    for (const auto& [key, list] : m_netData.classDic_new) {
        if (!list.empty()) {
            classes.classDic_new[key] = list;
        }
    }
    ContentCache::Write(PathDefine::GetNewConfigSavePath(kClassCacheName), classes);
    ContentCache::Write(PathDefine::GetNewConfigSavePath(kPictureCacheName), m_picConfigSaveData);
    ContentCache::Write(PathDefine::GetNewConfigSavePath(kCategoryCacheName), m_categorySaveData);
}

NetPictureDataProxy::PicClassInfo& NetPictureDataProxy::ClassInfo(int classId) {
    return m_netClassInfoDic[classId];
}

const NetPictureDataProxy::PicClassInfo* NetPictureDataProxy::FindClassInfo(int classId) const {
    auto found = m_netClassInfoDic.find(classId);
    return found != m_netClassInfoDic.end() ? &found->second : nullptr;
}

void NetPictureDataProxy::LoadPictureListByPullDown(int classId, PageCallback onFinish) {
    PicClassInfo& info = ClassInfo(classId);
    if (info.isStopLoadAll) {
        onFinish(NetLoadResponseType::DataIsEnd, classId, nullptr);
        return;
    }
    if (info.isLoading) {
        onFinish(NetLoadResponseType::Loading, classId, nullptr);
        return;
    }
    info.isEnd = false;
    RequestPage(classId, DateTime::FromTimePoint(DataHelper::GetDate()), LoadType::RefreshAll,
                std::move(onFinish));
}

void NetPictureDataProxy::LoadPictureListByScrollUp(int classId, PageCallback onFinish) {
    auto found = m_netClassInfoDic.find(classId);
    if (found == m_netClassInfoDic.end() || found->second.itemList.empty()) {
        onFinish(NetLoadResponseType::DataIsUnload, classId, nullptr);
        return;
    }
    PicClassInfo& info = found->second;
    if (info.isLoading || info.isEnd) {
        onFinish(info.isLoading ? NetLoadResponseType::Loading : NetLoadResponseType::DataIsEnd, classId,
                 nullptr);
        return;
    }
    DateTime origin = DateTime::FromTimePoint(DataHelper::GetDate());
    if (std::optional<std::string> last = info.GetLastNormlaPicId()) {
        auto picture = m_allPicDic.find(*last);
        if (picture == m_allPicDic.end()) {
            Engine::Log::Error("LoadPictureListByScrollUp => 图片数据意外的为null");
            onFinish(NetLoadResponseType::Failed, classId, nullptr);
            return;
        }
        origin = picture->second->GetUnlockDate().AddDays(-1);
    }
    RequestPage(classId, origin, LoadType::Add, std::move(onFinish));
}

void NetPictureDataProxy::RequestPage(int classId, const DateTime& origin, LoadType loadType,
                                      PageCallback onFinish) {
    PicClassInfo& info = ClassInfo(classId);
    info.isLoading = true;
    int offset = loadType == LoadType::RefreshAll ? 0 : static_cast<int>(info.itemList.size());
    NetHelper::RequestGallery(
        origin, classId, offset, DataHelper::GetAllFinishPicCount(), loadType,
        WhileAlive([this, classId, onFinish](NetLoadResponseType code, int, std::shared_ptr<Args> args) {
            ClassInfo(classId).isLoading = false;
            if (code == NetLoadResponseType::Success && args) {
                ApplyPage(args);
            }
            onFinish(code, classId, args);
        }));
}

void NetPictureDataProxy::ApplyPage(const std::shared_ptr<Args>& args) {
    PicClassInfo& info = ClassInfo(args->picClassId);
    info.isEnd = args->isEnd;
    std::string key = std::to_string(args->picClassId);
    if (m_netData.GetPicList(key) == nullptr) {
        m_netData.SetPicList(key, {});
    }
    std::vector<GalleryItemData>& netList = *m_netData.GetPicList(key);
    if (args->loadType == LoadType::RefreshAll) {
        netList.clear();
        info.itemList.clear();
        info.isStopLoadAll = info.isEnd;
        info.isNeedRequestData = false;
    }
    args->itemList = FilterMixinItemList(args->itemList, args->picClassId, netList);
    for (const std::shared_ptr<TempData_GalleryItem>& item : args->itemList) {
        if (std::shared_ptr<GalleryItemData> entry = StoreItem(*item)) {
            netList.push_back(*entry);
            info.itemList.push_back(std::move(entry));
        }
    }
    GameResponse::NetLoad::onFinishLoadNetPictureDataList.Invoke(args);
}

std::shared_ptr<GalleryItemData> NetPictureDataProxy::StoreItem(const TempData_GalleryItem& item) {
    auto entry = std::make_shared<GalleryItemData>();
    entry->type = item.type;
    if (item.IsPictureType()) {
        if (item.pictures.empty()) {
            return nullptr;
        }
        for (const std::shared_ptr<TempData_GalleryPicture>& reply : item.pictures) {
            std::shared_ptr<NormalPicture>& picture = m_allPicDic[reply->picName];
            if (!picture) {
                picture = std::make_shared<NormalPicture>();
                m_picConfigSaveData.SavePicture(picture);
            }
            picture->Copy(*reply);
            entry->normalPicIds.push_back(reply->picName);
        }
        return entry;
    }
    if (!item.feature) {
        return nullptr;
    }
    entry->featureId = item.feature->featureId;
    DataHelper::UpdateFeatureConfig(*item.feature);
    return entry;
}

NetPictureDataProxy::ItemList NetPictureDataProxy::FilterMixinItemList(
    const ItemList& items, int classId, const std::vector<GalleryItemData>& oldList) {
    if (items.empty()) {
        return items;
    }
    ItemList kept;
    if (classId != GlobalConst::kPicClassId_All) {
        std::copy_if(items.begin(), items.end(), std::back_inserter(kept),
                     [](const auto& item) { return item && item->type == 0 && HasPictures(*item); });
        return kept;
    }
    auto seen = Game::HashSetPool<std::string>::Pop();
    auto finished = Game::HashSetPool<std::string>::Pop();
    for (const GalleryItemData& entry : oldList) {
        if (entry.IsPictureType()) {
            seen->insert(entry.normalPicIds.begin(), entry.normalPicIds.end());
        }
    }
    for (const MyPictureInfo& picture : DataHelper::GetAllFinishedPic()) {
        finished->insert(picture.picNameID);
    }
    auto anyIn = [](const TempData_GalleryItem& item, const std::unordered_set<std::string>& names) {
        return std::any_of(item.pictures.begin(), item.pictures.end(),
                           [&](const auto& picture) { return names.contains(picture->picName); });
    };
    for (const std::shared_ptr<TempData_GalleryItem>& item : items) {
        bool keep = false;
        if (item && HasPictures(*item)) {
            keep = !anyIn(*item, *seen) && (item->type == 0 || !anyIn(*item, *finished));
            if (keep) {
                for (const auto& picture : item->pictures) {
                    seen->insert(picture->picName);
                }
            }
        } else if (item && item->type == 2) {
            keep = item->feature != nullptr;
        }
        if (keep) {
            kept.push_back(item);
        }
    }
    Game::HashSetPool<std::string>::Push(std::move(seen));
    Game::HashSetPool<std::string>::Push(std::move(finished));
    return kept;
}

void NetPictureDataProxy::ApplyGroupConfig() {
    if (std::optional<std::string> map = ServerConfigHelper::GetPicClassMap(); map && !map->empty()) {
        ApplyClassMap(*map);
    }
    if (std::optional<std::string> list = ServerConfigHelper::GetPicClassConfig(); list) {
        ApplyClassList(*list);
    }
    GameResponse::Data::onPicClassListChanged.Invoke(std::make_shared<KestinGame::PicClassListChangedArgs>());
}

void NetPictureDataProxy::ApplyClassMap(const std::string& text) {
    for (const std::string& entry : TextParts::Split(text, '|', true)) {
        std::vector<std::string> fields = TextParts::Split(entry, ',', true);
        if (fields.size() < 3) {
            continue;
        }
        int classId = ParseHelper::TryParseInt(fields[1], 0);
        if (classId <= 0) {
            continue;
        }
        auto picClass = std::find_if(m_netClassMap.begin(), m_netClassMap.end(),
                                     [classId](const PictureClass& held) { return held.id == classId; });
        if (picClass == m_netClassMap.end()) {
            m_netClassMap.emplace_back(classId, fields[0]);
        } else {
            picClass->name = fields[0];
        }
        const std::string& address = fields[2];
        std::string imageName = std::to_string(classId) + kCategoryImageSuffix;
        auto image = std::find_if(m_netClassImageMap.begin(), m_netClassImageMap.end(),
                                  [classId](const PicClassImage& held) { return held.id == classId; });
        if (image == m_netClassImageMap.end()) {
            m_netClassImageMap.emplace_back(classId, imageName);
        } else {
            image->imageName = imageName;
        }
        DataHelper::AddOrModifyUiImage(imageName, address);
        // The address stands in for the MD5: a changed address loads the image again.
        DataHelper::AddOrModifyUiImageMd5(imageName, address);
    }
    m_categorySaveData.picClassMap = m_netClassMap;
    m_categorySaveData.classImageMap = m_netClassImageMap;
}

void NetPictureDataProxy::ApplyClassList(const std::string& text) {
    std::vector<std::string> ids = TextParts::Split(text, ',', true);
    if (ids.empty()) {
        return;
    }
    m_netPicClassList.clear();
    for (const std::string& id : ids) {
        int classId = ParseHelper::TryParseInt(id, -1);
        if (classId >= 0) {
            m_netPicClassList.push_back(classId);
        }
    }
    m_categorySaveData.classList = m_netPicClassList;
}

void NetPictureDataProxy::OnEnterTomorrow() {
    for (auto& [classId, info] : m_netClassInfoDic) {
        info.isStopLoadAll = false;
        info.isNeedRequestData = true;
    }
}

std::shared_ptr<const IPicData> NetPictureDataProxy::GetNetPictureData(const std::string& picName) const {
    auto found = picName.empty() ? m_allPicDic.end() : m_allPicDic.find(picName);
    return found != m_allPicDic.end() ? found->second : nullptr;
}

std::vector<std::shared_ptr<const GalleryItemData>> NetPictureDataProxy::GetNetPictureList(
    int classId) const {
    const std::vector<std::shared_ptr<GalleryItemData>>* list = nullptr;
    if (const PicClassInfo* info = FindClassInfo(classId); info && !info->itemList.empty()) {
        list = &info->itemList;
    } else if (auto cached = m_localClassDic.find(classId); cached != m_localClassDic.end()) {
        list = &cached->second;
    }
    return list ? std::vector<std::shared_ptr<const GalleryItemData>>(list->begin(), list->end())
                : std::vector<std::shared_ptr<const GalleryItemData>>{};
}

const std::vector<int>& NetPictureDataProxy::GetAllPicClassIds() const {
    if (!m_netPicClassList.empty()) {
        return m_netPicClassList;
    }
    return !m_cacheClassList.empty() ? m_cacheClassList : m_defaultPicClassList;
}

std::vector<PictureClass> NetPictureDataProxy::GetAllPicClass() const {
    std::vector<PictureClass> classes;
    for (int classId : GetAllPicClassIds()) {
        if (std::optional<PictureClass> picClass = GetPicClassById(classId)) {
            classes.push_back(std::move(*picClass));
        }
    }
    return classes;
}

std::optional<PictureClass> NetPictureDataProxy::GetPicClassById(int classId) const {
    return FindPicClass([classId](const PictureClass& held) { return held.id == classId; });
}

std::optional<PictureClass> NetPictureDataProxy::GetPicClassByName(const std::string& name) const {
    if (name.empty()) {
        return std::nullopt;
    }
    return FindPicClass([&name](const PictureClass& held) { return held.name == name; });
}

std::optional<PictureClass> NetPictureDataProxy::FindPicClass(
    const std::function<bool(const PictureClass&)>& match) const {
    for (const std::vector<PictureClass>* classMap : {&m_netClassMap, &m_defaultClassMap}) {
        auto found = std::find_if(classMap->begin(), classMap->end(), match);
        if (found != classMap->end()) {
            return *found;
        }
    }
    return std::nullopt;
}

std::optional<PicClassImage> NetPictureDataProxy::GetPicClassImageById(int classId) const {
    auto found = std::find_if(m_netClassImageMap.begin(), m_netClassImageMap.end(),
                              [classId](const PicClassImage& held) { return held.id == classId; });
    return found != m_netClassImageMap.end() ? std::optional<PicClassImage>(*found) : std::nullopt;
}

bool NetPictureDataProxy::IsClassDataEnd(int classId) const {
    const PicClassInfo* info = FindClassInfo(classId);
    return info != nullptr && info->isEnd;
}

bool NetPictureDataProxy::IsClassDataLoading(int classId) const {
    const PicClassInfo* info = FindClassInfo(classId);
    return info != nullptr && info->isLoading;
}

bool NetPictureDataProxy::IsNeedRequestData(int classId) const {
    const PicClassInfo* info = FindClassInfo(classId);
    return info == nullptr || info->isNeedRequestData;
}

}  // namespace PelkoParade::QD
