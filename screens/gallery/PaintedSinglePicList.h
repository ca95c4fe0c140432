#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/GridView.h"
#include "framework/ui/ScrollViewItem.h"
#include "screens/gallery/GalleryListItemData.h"
#include "screens/gallery/ListAdaptType.h"
#include "screens/gallery/PaintTagType.h"

namespace PelkoParade::UI {

class MyPaintListItem;

// A picture page of My Puzzles (unfinished or finished): the grid ("List") of the player's
// pictures of that kind, most recently played first, or the empty tip. It remembers its scroll
// position per page kind for the whole run and restores it, within the content, on every rebuild.
class PaintedSinglePicList final : public KavoFramWork::ScrollViewItem {
public:
    static constexpr const char* kTemplateName = "PaintedSinglePicList";

    struct LastScrollViewPosData {
        int idx = 0;
        Engine::Vector2 pos;
        Engine::Vector2 contentPos;
    };

    static std::map<PaintTagType, LastScrollViewPosData>& listLastPos() { return s_listLastPos; }

    void Rebuild();
    void RefrehsVisible();
    void ScrollToTop();
    void MoveToListItem(const std::string& picName);
    MyPaintListItem* FindShownListItem(const std::string& picName) const;
    std::vector<std::shared_ptr<GalleryListItemData>> GetData() const;
    const std::optional<PaintTagType>& tagType() const { return m_tagType; }
    GridView* grid() const { return myScrollView.Get(); }

protected:
    void OnInit() override;
    void OnRefreshData(int index, const std::any& data) override;
    void OnRefresh() override { Rebuild(); }
    void OnActivate() override;
    void OnRecycle() override;

private:
    std::vector<std::shared_ptr<GalleryListItemData>> GetPaintedTypeData();
    void RememberPosition();
    void OnItemClick(const GalleryListItemData::PicPtr& picture, int index);

    static inline std::map<PaintTagType, LastScrollViewPosData> s_listLastPos;
    Engine::Ref<GridView> myScrollView;
    std::optional<PaintTagType> m_tagType;
    Engine::Vector2 itemSize;
    ListAdaptType listAdapt = ListAdaptType::normal;
    bool m_rebuilding = false;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace PelkoParade::UI
