/*
 * Makes the in-game screens' components known to the template registry under the names that
 * templates use. A load function reads its component's JSON settings and hands object references
 * to the context, whose callbacks fill in the fields; a false result means the load failed. The
 * edge button and the tile image also register a clone function, while components without settings
 * to read go through a shared helper.
 */
#include "game/jigsaw/ui/JigsawUIModule.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/CloneContext.h"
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

// The tray's settings are first read by the loader registered as "ScrollRect"; if that is absent
// or fails, the tray fails too. The lookup happens when a tray is loaded, so ScrollRect need not
// be registered before this module.
bool LoadTray(ScrollDragOutCtrl& tray, const json& settings, TemplateContext& context) {
    const TemplateRegistry::ComponentType* scroll = TemplateRegistry::FindComponent("ScrollRect");
    if (scroll == nullptr || !scroll->load(tray, settings, context)) {
        return false;
    }
    if (settings.contains("itemTemplate")) {
        Engine::Ref<ScrollDragOutCtrl> held(&tray);
        context.ResolveObject(settings["itemTemplate"], [held](Engine::SceneObject* item) {
            // The tray may have been destroyed by the time its icon template is resolved.
            if (held) {
                held->itemTemplate = item;
            }
        });
    }
    return true;
}

// All three settings are optional: a key left out leaves its field as it was and does not fail the
// load.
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

// Names must match exactly, case included: "selected" gives no status. Neither does a value that
// is not a string, such as the null passed in when an entry has no "status".
std::optional<EdgeBtnStatus> ParseEdgeBtnStatus(const json& text) {
    const std::pair<EdgeBtnStatus, const char*> names[] = {{EdgeBtnStatus::Selected, "Selected"},
                                                           {EdgeBtnStatus::UnSelected, "UnSelected"},
                                                           {EdgeBtnStatus::Finished, "Finished"}};
    for (const auto& [status, name] : names) {
        if (text == name) {
            return status;
        }
    }
    return std::nullopt;
}

// "configs": a list of {"status": a status name, "obj": the look's path}.
bool LoadEdgeBtn(EdgeBtn& button, const json& settings, TemplateContext& context) {
    // A missing "configs" reads as an empty list and gives a button without looks, whereas a value
    // of another type fails the load.
    const json configs = settings.value("configs", json::array());
    if (!configs.is_array()) {
        context.Fail("EdgeBtn configs is not a list");
        return false;
    }
    Engine::Ref<EdgeBtn> held(&button);
    for (const json& entry : configs) {
        // Calling value() on JSON that is not an object throws, so the type is tested first. A
        // bare string in the list is thus reported as an unknown status.
        const std::optional<EdgeBtnStatus> status =
            entry.is_object() ? ParseEdgeBtnStatus(entry.value("status", json())) : std::nullopt;
        if (!status) {
            context.Fail("EdgeBtn config without a known status");
            return false;
        }
        // The callback keeps an index because later push_backs can move the vector's storage and
        // leave a pointer to the entry dangling. In a list of three, the first look goes to
        // configs[0] wherever that entry then lives.
        const std::size_t index = button.configs.size();
        button.configs.push_back({*status, {}});
        context.ResolveObject(entry.value("obj", json()), [held, index](Engine::SceneObject* look) {
            if (held) {
                held->configs[index].obj = look;
            }
        });
    }
    return true;
}

// Each look goes through the context's Map, because a plain copy of the reference would make the
// new button switch the source's objects. The list is cleared first so that existing entries do
// not mix with the copied ones, where the first of a status would win.
void CloneEdgeBtn(const EdgeBtn& source, EdgeBtn& copy, Engine::CloneContext& context) {
    copy.configs.clear();
    for (const EdgeBtnInfo& info : source.configs) {
        copy.configs.push_back({info.status, context.Map(info.obj.Get())});
    }
}

// The tile image reads graphic settings alone; its tile is set in code, through SetTile.
bool LoadTileImage(PelkoTileImageItem& image, const json& settings, TemplateContext& context) {
    return Engine::UITemplateTypes::LoadGraphicSettings(image, settings, context);
}

}  // namespace

void RegisterJigsawUIModule() {
    TemplateRegistry::RegisterComponent<ScrollDragOutCtrl>("ScrollDragOutCtrl", LoadTray);
    TemplateRegistry::RegisterComponent<TipViewMgr>("TipViewMgr", LoadTipViewMgr);
    // The lambda adapts the signature: the registry passes a clone context, which copying graphic
    // settings does not take.
    TemplateRegistry::RegisterComponent<PelkoTileImageItem>(
        "PelkoTileImageItem", LoadTileImage,
        [](const PelkoTileImageItem& source, PelkoTileImageItem& copy, Engine::CloneContext&) {
            Engine::UITemplateTypes::CloneGraphicSettings(source, copy);
        });
    PelkoParade::UI::RegisterPlainTemplateComponent<DragListItem>("DragListItem");
    // This clone function is needed because the looks are references to scene objects, unlike the
    // tile image's graphic settings.
    TemplateRegistry::RegisterComponent<EdgeBtn>("EdgeBtn", LoadEdgeBtn, CloneEdgeBtn);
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
