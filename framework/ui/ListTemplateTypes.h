#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/CloneContext.h"
#include "engine/assets/TemplateContext.h"
#include "engine/assets/TemplateRegistry.h"
#include "framework/ui/VerticalScrollRectItem.h"

namespace KavoFramWork {

// The list components that templates can hold, with their settings (every key optional):
//   MyScrollRect: the ScrollRect settings, and "openMinDisLimit" (bool), "minDisLimit" (number),
//     "openAutoSendScrollEvent", "openXIgnore", "allowPlayerTouch" (bools);
//   ScrollView, PageView: those, and "templatePool", "itemPool" (node paths), "templates" (array
//     of node paths), "padding" ([left, right, top, bottom] integers), "space" ([x, y]);
//   GalleryScrollView: those, and "baseItemSize" ([w, h]), "minContentHeight" (number);
//   GridView: those, and "straightCount" (integer);
//   SnapScrollView: "gridSpace" (number), "isSnap" (bool);
//   VerticalScrollRect: the MyScrollRect settings, "rows" (array of {"name", "item": node path}),
//     "viewPortHeight" (number);
//   EmptyImage: the Image settings.
// List items are the screens' own classes: RegisterItem and RegisterRow register one.
class ListTemplateTypes {
public:
    static void Register();

    // Registers a list item class (a ScrollViewItem) without settings of its own.
    template <class T>
    static void RegisterItem(const std::string& name) {
        Engine::TemplateRegistry::RegisterComponent<T>(
            name, [](T&, const nlohmann::json&, Engine::TemplateContext&) { return true; },
            [](const T&, T&, Engine::CloneContext&) {});
    }
    // Registers a row class of the variable-height list with its "layoutControl" (bool) and
    // "height" (number) settings.
    template <class T>
    static void RegisterRow(const std::string& name) {
        Engine::TemplateRegistry::RegisterComponent<T>(
            name,
            [](T& row, const nlohmann::json& settings, Engine::TemplateContext&) {
                return LoadRow(row, settings);
            },
            [](const T& source, T& copy, Engine::CloneContext&) { CopyRow(source, copy); });
    }

private:
    static bool LoadRow(VerticalScrollRectItem& row, const nlohmann::json& settings);
    static void CopyRow(const VerticalScrollRectItem& source, VerticalScrollRectItem& copy);
};

}  // namespace KavoFramWork
