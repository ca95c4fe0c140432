#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/picture/DateTime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/events/IPictureWindowAgent.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/GridView.h"
#include "screens/gallery/DailyData.h"
#include "screens/gallery/IGameMainPanel.h"
#include "screens/gallery/ListAdaptType.h"
#include "screens/gallery/PullRefresh.h"

namespace PelkoParade::UI {

// The daily pictures page: the newest picture as a big cell with its date, then each month's
// header (its name and finished count) over a grid of its pictures, in the daily content's order;
// pictures dated after now are left out. A drag past the end loads the next page of older days;
// an end tip closes the list when there are no more. Header "Header", list "List", loading mask
// "Loading".
class NewDailyWindow final : public Engine::Behaviour, public IGameMainPanel, public IPictureWindowAgent {
public:
    static constexpr const char* kEndTipTemplate = "EndTipPanel";
    static constexpr const char* kInsertLoadingTemplate = "GalleryInsertLoading";
    static constexpr int kBottomPaddingExtra = 30;
    static constexpr float kNotchHeaderGrowth = 88.0f;

    // One month of pictures: dated by its first picture.
    struct MonthPicList {
        explicit MonthPicList(QD::DateTime date) : month(date) {}
        void AddPicture(const GalleryListItemData::PicPtr& picture);

        QD::DateTime month;
        std::vector<GalleryListItemData::PicPtr> picList;
        std::vector<std::string> picNameList;
    };

    static NewDailyWindow* instance() { return s_instance.Get(); }
    // The month groups of the pictures in order, without those dated after now; a month that
    // comes back after another starts a new group.
    static std::vector<MonthPicList> GetMonthPicLists(
        const std::vector<GalleryListItemData::PicPtr>& pictures, const QD::DateTime& now);

    void PanelInit() override;
    void OnPanelInitEnd() override;
    void OnBeforeShow() override;
    void OnAfterShow() override { RerfreshAllUI(); }
    void OnBeforeHide() override {}
    void OnAfterHide() override { m_ShownSubscriptions.clear(); }
    void SetToTop() override;
    GameMainWindowNavigateType GetGameMainPanelType() const override {
        return GameMainWindowNavigateType::Mine;
    }
    Engine::SceneObject* GetPanelObject() override { return GetSceneObject(); }

    Engine::RectTransform* GetPictureRectTransform(const std::string& picNameID) override;
    PicViewType GetPicViewType() const override { return PicViewType::Daily; }

    void MarkDirty();
    void RerfreshAllUI();
    void RefreshSubList();
    void RefrehsVisible();
    void SetPullRefreshEnable(bool enable);
    void __DoPullUpLoad();
    GridView* grid() const { return m_gridView.Get(); }
    PullRefresh* pullRefresh() const { return m_pullRefresh.Get(); }
    Engine::SceneObject* loadingMask() const { return m_loadingMask.Get(); }

private:
    std::vector<std::shared_ptr<DailyData>> GetListData();
    void AddFullRow(const char* templateName, Engine::Vector2 size);
    bool LastIsLoadingRow() const;
    void OnItemClick(const GalleryListItemData::PicPtr& picture, int index);

    static inline Engine::Ref<NewDailyWindow> s_instance;
    Engine::Ref<Engine::RectTransform> rect_top;
    Engine::Ref<GridView> m_gridView;
    Engine::Ref<Engine::SceneObject> m_loadingMask;
    Engine::Ref<PullRefresh> m_pullRefresh;
    bool m_dirty = true;
    ListAdaptType listAdaptType = ListAdaptType::normal;
    std::vector<MonthPicList> monthDatas;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
    std::vector<KavoFramWork::Subscription> m_ShownSubscriptions;
};

}  // namespace PelkoParade::UI
