#pragma once

#include <vector>

#include "data/globals/PictureClass.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/kernel/Subscription.h"
#include "screens/gallery/CategoryItem.h"
#include "screens/gallery/IGameMainPanel.h"

namespace PelkoParade::UI {

// A page of every picture class as a card ("Header" over the scroll view "List", whose content
// "List/Viewport/Content" lays the cards out in a grid; the card template is "List/Template").
// The theme class opens the theme list, any other class its picture popup. The grid is rebuilt
// when the class list changes (at once while visible, else at the next show); cards are reused.
class CategoryWindow final : public Engine::Behaviour, public IGameMainPanel {
public:
    static constexpr float kNotchGrowth = 88.0f;
    static constexpr float kToTopSeconds = 0.3f;

    void PanelInit() override {}
    void OnPanelInitEnd() override;
    void OnBeforeShow() override { RerfreshAllUI(); }
    void OnAfterShow() override {}
    void OnBeforeHide() override {}
    void OnAfterHide() override {}
    void SetToTop() override;
    GameMainWindowNavigateType GetGameMainPanelType() const override {
        return GameMainWindowNavigateType::Gallery;
    }
    Engine::SceneObject* GetPanelObject() override { return GetSceneObject(); }

    void MarkDirty();
    void RerfreshAllUI();
    void OnItemClick(const QD::PictureClass& pictureClass);
    const std::vector<Engine::Ref<CategoryItem>>& listItems() const { return m_listItems; }
    Engine::ScrollRect* scrollRect() const { return m_scrollRect.Get(); }
    Engine::GridLayoutGroup* listContent() const { return m_listContent.Get(); }

private:
    void Layout();
    CategoryItem* TakeCard();

    Engine::Ref<Engine::RectTransform> topPanel;
    Engine::Ref<Engine::RectTransform> listPanel;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::GridLayoutGroup> m_listContent;
    Engine::Ref<Engine::SceneObject> itemTemplate;
    std::vector<Engine::Ref<CategoryItem>> m_listItems;
    std::vector<Engine::Ref<CategoryItem>> cacheList;
    bool m_IsDirty = true;
    KavoFramWork::Subscription m_ClassListChanged;
};

}  // namespace PelkoParade::UI
