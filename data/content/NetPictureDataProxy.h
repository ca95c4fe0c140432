#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/content/ContentDataProxy.h"
#include "data/content/GalleryItemData.h"
#include "data/content/NetCategorySaveData.h"
#include "data/content/NetPictureSaveData.h"
#include "data/content/PictureConfigSaveData.h"
#include "data/manager/INetPictureDataProxy.h"
#include "data/manager/NetLoadResponseType.h"
#include "data/picture/NormalPicture.h"
#include "framework/core/events/FinishLoadNetPictureDataListArgs.h"
#include "framework/core/kernel/Subscription.h"

namespace PelkoParade::QD {

class TempData_GalleryItem;

// The gallery's lists: one paged list per picture class (0 is the mixed main list of pictures,
// groups and theme cards, every other id a category of single pictures), every gallery picture
// met in a page, and the categories the group configuration names. Pages come from the content
// server, are filtered, stored and announced; three content caches let the lists show at once
// on the next start. Main thread only.
class NetPictureDataProxy final : public ContentDataProxy, public INetPictureDataProxy {
public:
    using Args = KestinGame::FinishLoadNetPictureDataListArgs;
    using PageCallback = std::function<void(NetLoadResponseType, int, std::shared_ptr<Args>)>;
    using ItemList = std::vector<std::shared_ptr<TempData_GalleryItem>>;

    static constexpr const char* kClassCacheName = "__PicClassConfig";
    static constexpr const char* kPictureCacheName = "__GalleryPictureConfig";
    static constexpr const char* kCategoryCacheName = "__CategoryDataJsonKey";

    // The paging state of one class in this run.
    struct PicClassInfo {
        bool isEnd = false;
        bool isLoading = false;
        // A refresh got the whole list in its first page; refreshes answer DataIsEnd until the
        // day changes.
        bool isStopLoadAll = false;
        bool isNeedRequestData = true;
        std::vector<std::shared_ptr<GalleryItemData>> itemList;

        // The last name of the last single-picture entry; none when there is none.
        std::optional<std::string> GetLastNormlaPicId() const;
    };

    NetPictureDataProxy();
    ~NetPictureDataProxy() override;

    void Init() override;
    void Load() override;
    // Writes the three caches.
    void WriteToFile() override;

    // Refreshes the class from its first page.
    void LoadPictureListByPullDown(int classId, PageCallback onFinish);
    // Asks for the page after the entries held.
    void LoadPictureListByScrollUp(int classId, PageCallback onFinish);

    std::shared_ptr<const IPicData> GetNetPictureData(const std::string& picName) const override;
    // This run's entries of the class, else the cached ones.
    std::vector<std::shared_ptr<const GalleryItemData>> GetNetPictureList(int classId) const override;
    std::vector<PictureClass> GetAllPicClass() const override;
    std::optional<PictureClass> GetPicClassById(int classId) const override;
    std::optional<PictureClass> GetPicClassByName(const std::string& name) const override;
    std::optional<PicClassImage> GetPicClassImageById(int classId) const override;
    bool IsClassDataEnd(int classId) const override;
    bool IsClassDataLoading(int classId) const override;
    bool IsNeedRequestData(int classId) const override;
    // The ids of the group configuration, else of the category cache, else the defaults.
    const std::vector<int>& GetAllPicClassIds() const;

    // The page's items that the class's list keeps: for a category, the single pictures; for
    // the main list, pictures not held yet, groups without a finished or held picture, and
    // theme cards.
    static ItemList FilterMixinItemList(const ItemList& items, int classId,
                                        const std::vector<GalleryItemData>& oldList);

private:
    PicClassInfo& ClassInfo(int classId);
    const PicClassInfo* FindClassInfo(int classId) const;
    // The first match in this run's categories, else in the built-in ones.
    std::optional<PictureClass> FindPicClass(const std::function<bool(const PictureClass&)>& match) const;
    void RequestPage(int classId, const DateTime& origin, LoadType loadType, PageCallback onFinish);
    void ApplyPage(const std::shared_ptr<Args>& args);
    std::shared_ptr<GalleryItemData> StoreItem(const TempData_GalleryItem& item);
    void ReadClassCache();
    void ReadPictureCache();
    void ReadCategoryCache();
    void ApplyGroupConfig();
    void ApplyClassMap(const std::string& text);
    void ApplyClassList(const std::string& text);
    void OnEnterTomorrow();

    std::unique_ptr<NetPictureSaveData> m_localData;
    std::map<int, std::vector<std::shared_ptr<GalleryItemData>>> m_localClassDic;
    NetPictureSaveData m_netData;
    std::map<int, PicClassInfo> m_netClassInfoDic;
    std::unordered_map<std::string, std::shared_ptr<NormalPicture>> m_allPicDic;
    PictureConfigSaveData m_picConfigSaveData;
    NetCategorySaveData m_categorySaveData;
    // Categories and their images in the order they were made.
    std::vector<PictureClass> m_netClassMap;
    std::vector<PicClassImage> m_netClassImageMap;
    std::vector<int> m_netPicClassList;
    std::vector<int> m_cacheClassList;
    std::vector<int> m_defaultPicClassList;
    // The built-in categories; none exist, so it stays empty.
    std::vector<PictureClass> m_defaultClassMap;
    KavoFramWork::Subscription m_ConfigSubscription;
    KavoFramWork::Subscription m_DaySubscription;
};

}  // namespace PelkoParade::QD
