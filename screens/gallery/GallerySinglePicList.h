#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/content/GalleryItemData.h"
#include "data/globals/PictureClass.h"
#include "data/manager/NetLoadResponseType.h"
#include "engine/core/Ref.h"
#include "framework/core/events/IPictureWindowAgent.h"
#include "framework/ui/BaseUIComponent.h"
#include "framework/ui/GalleryScrollView.h"
#include "screens/gallery/GalleryListMixinItem.h"
#include "screens/gallery/GalleryMainListItem.h"
#include "screens/gallery/ListAdaptType.h"
#include "screens/gallery/PullRefresh.h"

namespace PelkoParade::UI {

// The paged picture list of one picture class, shared by the gallery tab and the category popup:
// picture cells in a grid mixed with full-width theme cards, 12 placeholder cells while the class
// has no data (under the no-network row with its "Try again" button while the content server gives
// no answer), an end tip once the server has no more pages and a loading row while the next
// page is on its way. A drag past the end or a release near it asks for the next page. The list
// keeps no data between rebuilds: each rebuild reads the data layer afresh. Its object holds the
// gallery list view ("List") with its pull companion.
class GallerySinglePicList final : public Game::UI::BaseUIComponent {
public:
    enum class ListType : int { all = 0, normal = 1 };

    static constexpr const char* kEndTipTemplate = "EndTipPanel";
    static constexpr const char* kInsertLoadingTemplate = "GalleryInsertLoading";
    static constexpr int kPlaceholderCount = 12;
    // The no-network row is this many end tips high.
    static constexpr float kNetTipRowHeightFactor = 2.0f;
    static constexpr int kBottomPaddingExtra = 30;
    static constexpr float kScrollToTopSeconds = 0.2f;

    // Once, from the owning window: the list type, sizes, paddings and the pull companion.
    void InitList(ListType type, float topPadding, float bottomPadding);
    void SetClassData(const QD::PictureClass& classInfo) { m_picClass = classInfo; }
    // Rebuilds the whole list from the data layer.
    void RefreshSubList();
    void RefreshListData() { RefreshSubList(); }
    // Redraws the shown cells without rebuilding.
    void RefrehsVisible();
    void RefreshVisibleListItem() { RefrehsVisible(); }
    void SetScrollPadding(float topPadding, float bottomPadding);
    void SetPullRefreshEnable(bool enable);
    // Jumps close to the top when far down, then scrolls to the first entry in 0.2 s.
    void ScrollToTop(std::function<void()> onFinish);
    // The shown picture cell of the picture; null for an empty name or none shown.
    GalleryMainListItem* FindShownListItem(const std::string& picName) const;
    bool DataIsLoading() const;
    bool DataIsEnd() const;

    const std::optional<QD::PictureClass>& picClass() const { return m_picClass; }
    int classId() const { return m_picClass ? m_picClass->id : -1; }
    std::string className() const { return m_picClass ? m_picClass->name : std::string(); }
    bool isAllClass() const { return m_picClass && m_picClass->IsAllClass(); }
    ListType listType() const { return m_listType; }
    ListAdaptType listAdapt() const { return m_listAdapt; }
    Engine::Vector2 itemSize() const { return m_itemSize; }
    GalleryScrollView* scrollView() const { return myScrollView.Get(); }
    PullRefresh* pullRefresh() const { return m_pullRefresh.Get(); }
    // The window whose pictures a tap hands on (the owners' static instance).
    void SetPictureWindow(std::function<IPictureWindowAgent*()> window) {
        m_PictureWindow = std::move(window);
    }

    // The next page: a loading row and the request, unless loading, at the end or without class.
    void __DoPullUpLoad();

protected:
    void OnAfterHide() override;

private:
    std::vector<GalleryListMixinItem> BuildData();
    void AddPictureEntries(const QD::GalleryItemData& entry, const std::shared_ptr<ForShowEventData>& forShow,
                           std::vector<GalleryListMixinItem>& items);
    void AddFeatureEntry(const QD::GalleryItemData& entry, std::vector<GalleryListMixinItem>& items);
    std::shared_ptr<GalleryListItemData> MakePicItem(GalleryListItemData::PicPtr picture,
                                                     const std::shared_ptr<ForShowEventData>& forShow,
                                                     GalleryMixinType mixinType);
    void AddFullRow(const char* templateName, Engine::Vector2 size);
    // The no-network row, whose button asks for the first page again.
    void AddNetTipRow();
    void RequestFirstPage();
    // Whether the last entry is the loading row.
    bool LastIsLoadingRow() const;
    void CallOpenLoading();
    void CallCloseLoading();
    void OnScrollUpLoadFinish(QD::NetLoadResponseType response, int loadedClassId);
    void OnItemClick(const GalleryListItemData::PicPtr& picture, int index);
    // Opens the theme's detail (one finger, past the global click cool-down).
    static void OnFeatureItemClick(const GalleryFeatureItemData::ConfigPtr& config);
    PicViewType ViewType() const;

    Engine::Ref<GalleryScrollView> myScrollView;
    Engine::Ref<PullRefresh> m_pullRefresh;
    std::optional<QD::PictureClass> m_picClass;
    ListType m_listType = ListType::all;
    ListAdaptType m_listAdapt = ListAdaptType::normal;
    Engine::Vector2 m_itemSize;
    Engine::Vector2 m_featureItemSize;
    std::function<IPictureWindowAgent*()> m_PictureWindow;
};

}  // namespace PelkoParade::UI
