#include "game/jigsaw/ui/JigsawUIModule.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateContext.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/UITemplateTypes.h"
#include "game/jigsaw/ui/BgSelectItem.h"
#include "game/jigsaw/ui/DragListItem.h"
#include "game/jigsaw/ui/EdgeBtn.h"
#include "game/jigsaw/ui/FilterBlockBtnComp.h"
#include "game/jigsaw/ui/MultiSelectItem.h"
#include "game/jigsaw/ui/PanelView_GuideGameViewOperate.h"
#include "game/jigsaw/ui/PanelView_GuideMultiSelect.h"
#include "game/jigsaw/ui/PanelView_TipView.h"
#include "game/jigsaw/ui/PelkoTileImageItem.h"
#include "game/jigsaw/ui/ScrollDragOutCtrl.h"
#include "game/jigsaw/ui/SelectShadowComp.h"
#include "game/jigsaw/ui/TipViewMgr.h"
#include "screens/flow/Panel_PlayVideoView.h"
#include "screens/flow/PlainTemplateComponent.h"
#include "services/ads/SpecialJigsawGameViewWindowListener.h"

namespace KestinGame::Pelko::UI {

using Engine::TemplateContext;
using Engine::TemplateRegistry;
using nlohmann::json;

namespace {

bool LoadTray(ScrollDragOutCtrl& tray, const json& settings, TemplateContext& context) {
    const TemplateRegistry::ComponentType* scroll = TemplateRegistry::FindComponent("ScrollRect");
    if (scroll == nullptr || !scroll->load(tray, settings, context)) {
        return false;
    }
    if (settings.contains("itemTemplate")) {
        Engine::Ref<ScrollDragOutCtrl> held(&tray);
        context.ResolveObject(settings["itemTemplate"], [held](Engine::SceneObject* item) {
            if (held) {
                held->itemTemplate = item;
            }
        });
    }
    return true;
}

bool LoadTipViewMgr(TipViewMgr& manager, const json& settings, TemplateContext& context) {
    Engine::Ref<TipViewMgr> held(&manager);
    if (settings.contains("btn_change")) {
        context.ResolveComponent<Engine::Button>(
            settings["btn_change"], [held](Engine::Button* button) { held->btn_change = button; });
    }
    if (settings.contains("obj_show")) {
        context.ResolveObject(settings["obj_show"],
                              [held](Engine::SceneObject* look) { held->obj_show = look; });
    }
    if (settings.contains("obj_close")) {
        context.ResolveObject(settings["obj_close"],
                              [held](Engine::SceneObject* look) { held->obj_close = look; });
    }
    return true;
}

bool LoadTileImage(PelkoTileImageItem& image, const json& settings, TemplateContext& context) {
    return Engine::UITemplateTypes::LoadGraphicSettings(image, settings, context);
}

}  // namespace

void RegisterJigsawUIModule() {
    TemplateRegistry::RegisterComponent<ScrollDragOutCtrl>("ScrollDragOutCtrl", LoadTray);
    TemplateRegistry::RegisterComponent<TipViewMgr>("TipViewMgr", LoadTipViewMgr);
    TemplateRegistry::RegisterComponent<PelkoTileImageItem>(
        "PelkoTileImageItem", LoadTileImage,
        [](const PelkoTileImageItem& source, PelkoTileImageItem& copy, Engine::CloneContext&) {
            Engine::UITemplateTypes::CloneGraphicSettings(source, copy);
        });
    PelkoParade::UI::RegisterPlainTemplateComponent<DragListItem>("DragListItem");
    PelkoParade::UI::RegisterPlainTemplateComponent<EdgeBtn>("EdgeBtn");
    PelkoParade::UI::RegisterPlainTemplateComponent<FilterBlockBtnComp>("FilterBlockBtnComp");
    PelkoParade::UI::RegisterPlainTemplateComponent<PanelView_TipView>("PanelView_TipView");
    PelkoParade::UI::RegisterPlainTemplateComponent<BgSelectItem>("BgSelectItem");
    PelkoParade::UI::RegisterPlainTemplateComponent<MultiSelectItem>("MultiSelectItem");
    PelkoParade::UI::RegisterPlainTemplateComponent<SelectShadowComp>("SelectShadowComp");
    // The banner hides while these show over the game view.
    PelkoParade::UI::SpecialJigsawGameViewWindowListener::SetTargetWindows(
        {typeid(PelkoParade::UI::Panel_PlayVideoView), typeid(PanelView_GuideGameViewOperate),
         typeid(PanelView_GuideMultiSelect)});
}

}  // namespace KestinGame::Pelko::UI
