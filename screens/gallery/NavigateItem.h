#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/events/GameMainWindowNavigateType.h"
#include "screens/gallery/NavigateConfig.h"

namespace PelkoParade::UI {

// One tab of the bottom navigation: its label ("Label"), its tap area ("Button"), its red dot
// ("RedPoint") and one look per tab type ("GalleryLook", "MyLook"), each with the unselected
// look as child 0 and the selected look as child 1.
class NavigateItem final : public Engine::Behaviour {
public:
    using ClickHandle = std::function<void(GameMainWindowNavigateType)>;

    // Binds the parts and wires the tap area.
    void Init();
    // The tab's type, label, width, look and handler; a type without a config row keeps the rest.
    void SetItem(GameMainWindowNavigateType menuType, float clickAreaSize, ClickHandle handler);
    void SetItemClickAreaSize(float width);
    void SetAsSelectedState() { SetLook(true); }
    void SetAsUnSelectedState() { SetLook(false); }
    void ShowRedPoint();
    void HideRedPoint();
    void OnClick();

    GameMainWindowNavigateType curMenuType() const { return m_curMenuType; }
    const std::optional<NavigateConfig>& curConfig() const { return m_curConfig; }
    Engine::RectTransform* rect() const { return m_rect.Get(); }
    // Whether the tab shows its selected look.
    bool IsSelectedLook() const;
    // The shared table of tab configs by type.
    static const std::map<GameMainWindowNavigateType, NavigateConfig>& ConfigTable();

private:
    Engine::SceneObject* LookOf(GameMainWindowNavigateType type) const;
    void SetLook(bool selected);

    Engine::Ref<Engine::RectTransform> m_rect;
    Engine::Ref<Engine::Text> txt_show;
    Engine::Ref<Engine::RectTransform> btn_click;
    Engine::Ref<Engine::SceneObject> redPoint;
    Engine::Ref<Engine::SceneObject> mGalleryBtn;
    Engine::Ref<Engine::SceneObject> mMyBtn;
    GameMainWindowNavigateType m_curMenuType = GameMainWindowNavigateType::Gallery;
    std::optional<NavigateConfig> m_curConfig;
    ClickHandle clickHandle;
};

}  // namespace PelkoParade::UI
