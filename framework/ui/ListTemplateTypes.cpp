/*
 * Registers the list components with the template registry, each under a name with one function
 * that loads it from JSON and one that clones it. Both work from the base outwards: the engine
 * component's own loader or cloner runs first, then the MyScrollRect part, then what the derived
 * class adds. Loaders are chained with &&, so the first refusal ends the load and leaves the
 * settings already read in place. Node references are handed to the context with callbacks that
 * hold a Ref to the component. A setting therefore needs a line in both the loader and the cloner,
 * or copies lose it.
 */
#include "framework/ui/ListTemplateTypes.h"

#include <algorithm>
#include <functional>

#include "engine/assets/TemplateFields.h"
#include "framework/ui/EmptyImage.h"
#include "framework/ui/GalleryScrollView.h"
#include "framework/ui/GridView.h"
#include "framework/ui/MyScrollRect.h"
#include "framework/ui/PageView.h"
#include "framework/ui/ScrollView.h"
#include "framework/ui/SnapScrollView.h"
#include "framework/ui/VerticalScrollRect.h"

namespace KavoFramWork {

namespace {

using Engine::TemplateFields::Field;
using Json = nlohmann::json;

// The settings and the cloner of the engine component the list component derives from.
bool LoadAs(const char* baseType, Engine::Component& component, const Json& settings,
            Engine::TemplateContext& context) {
    // The lookup happens on each load, not at registration, so the engine's type only has to be
    // registered before the first template is loaded. An unknown name or a type without a loader
    // fails the load.
    const Engine::TemplateRegistry::ComponentType* type = Engine::TemplateRegistry::FindComponent(baseType);
    return type != nullptr && type->load && type->load(component, settings, context);
}

// Unlike LoadAs this reports nothing: without a registered base cloner the base part of the copy
// stays as it was.
void CloneAs(const char* baseType, const Engine::Component& source, Engine::Component& copy,
             Engine::CloneContext& context) {
    const Engine::TemplateRegistry::ComponentType* type = Engine::TemplateRegistry::FindComponent(baseType);
    if (type != nullptr && type->clone) {
        type->clone(source, copy, context);
    }
}

// The base settings come first. The touch switch goes through its setter, the other values
// straight into public fields.
bool LoadMyScrollRect(MyScrollRect& rect, const Json& s, Engine::TemplateContext& context) {
    return LoadAs("ScrollRect", rect, s, context) &&
           Field<bool>(s, "openMinDisLimit", [&](bool v) { rect.OpenMinDisLimit = v; }) &&
           Field<float>(s, "minDisLimit", [&](float v) { rect.MinDisLimit = v; }) &&
           Field<bool>(s, "openAutoSendScrollEvent", [&](bool v) { rect.OpenAutoSendScrollEvent = v; }) &&
           Field<bool>(s, "openXIgnore", [&](bool v) { rect.OpenXIgnore = v; }) &&
           Field<bool>(s, "allowPlayerTouch", [&](bool v) { rect.SetAllowPlayerTouch(v); });
}

// Copies the same five settings that LoadMyScrollRect reads. Drag handlers and the state of a
// running drag are not carried over.
void CopyMyScrollRect(const MyScrollRect& source, MyScrollRect& copy, Engine::CloneContext& context) {
    CloneAs("ScrollRect", source, copy, context);
    copy.OpenMinDisLimit = source.OpenMinDisLimit;
    copy.MinDisLimit = source.MinDisLimit;
    copy.OpenAutoSendScrollEvent = source.OpenAutoSendScrollEvent;
    copy.OpenXIgnore = source.OpenXIgnore;
    copy.SetAllowPlayerTouch(source.AllowPlayerTouch());
}

// A missing key is a success and leaves the view's padding alone. Only an array of exactly four
// integers is accepted: [10, 10, 5, 0] sets left 10, right 10, top 5 and bottom 0, while [10, 10,
// 5.5, 0] is refused.
bool ReadPadding(const Json& settings, ScrollView& view) {
    if (!settings.contains("padding")) {
        return true;
    }
    const Json& value = settings["padding"];
    // The type and size checks must precede the reads below, since get<int> throws on a non-number
    // and would cut a fraction off silently.
    if (!value.is_array() || value.size() != 4 ||
        !std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number_integer(); })) {
        return Engine::TemplateFields::Refuse("padding");
    }
    view.SetPadding({value[0].get<int>(), value[1].get<int>(), value[2].get<int>(), value[3].get<int>()});
    return true;
}

bool ReadTemplates(const Json& settings, ScrollView& view, Engine::TemplateContext& context) {
    if (!settings.contains("templates")) {
        return true;
    }
    if (!settings["templates"].is_array()) {
        return false;
    }
    // The callbacks capture this handle by value instead of the view reference, so one that runs
    // after the view is gone does nothing.
    Engine::Ref<ScrollView> ref(&view);
    for (const Json& path : settings["templates"]) {
        context.ResolveObject(path, [ref](Engine::SceneObject* object) {
            if (ref) {
                ref->AddTemplate(object);
            }
        });
    }
    return true;
}

bool LoadScrollView(ScrollView& view, const Json& s, Engine::TemplateContext& context) {
    Engine::Ref<ScrollView> ref(&view);
    // A missing key passes a null JSON value as the path. The settings must be a JSON object here,
    // because value() throws on other types. Both pools are requested before the chain below, so a
    // setting refused there does not undo these requests.
    context.ResolveComponent<Engine::RectTransform>(s.value("templatePool", Json()),
                                                    [ref](Engine::RectTransform* r) {
                                                        if (ref) {
                                                            ref->SetTemplatePool(r);
                                                        }
                                                    });
    context.ResolveComponent<Engine::RectTransform>(s.value("itemPool", Json()),
                                                    [ref](Engine::RectTransform* r) {
                                                        if (ref) {
                                                            ref->SetItemPool(r);
                                                        }
                                                    });
    return LoadMyScrollRect(view, s, context) && ReadPadding(s, view) && ReadTemplates(s, view, context) &&
           Field<Engine::Vector2>(s, "space", [&](Engine::Vector2 v) { view.SetSpace(v); });
}

// Pools and templates pass through context.Map instead of being assigned directly, so the copy
// takes the objects the clone context gives for them and not the source's own.
void CopyScrollView(const ScrollView& source, ScrollView& copy, Engine::CloneContext& context) {
    CopyMyScrollRect(source, copy, context);
    copy.SetTemplatePool(context.Map(source.templatePool()));
    copy.SetItemPool(context.Map(source.itemPool()));
    for (const Engine::Ref<Engine::SceneObject>& each : source.templateList()) {
        copy.AddTemplate(context.Map(each.Get()));
    }
    copy.SetPadding(source.padding());
    copy.SetSpace(source.space());
}

// Adds each row by name at once and fills in its item when the context resolves it. A bad row
// refuses the setting, but the rows before it stay in the list.
bool LoadRows(const Json& settings, VerticalScrollRect& list, Engine::TemplateContext& context) {
    if (!settings.contains("rows")) {
        return true;
    }
    if (!settings["rows"].is_array()) {
        return Engine::TemplateFields::Refuse("rows");
    }
    Engine::Ref<VerticalScrollRect> ref(&list);
    for (const Json& row : settings["rows"]) {
        // The order matters: the name is known to exist and to be a string before get<std::string>
        // reads it, which would throw otherwise.
        if (!row.is_object() || !row.contains("name") || !row["name"].is_string()) {
            return Engine::TemplateFields::Refuse("rows");
        }
        // The size before AddPair is the index of the new pair, so with two pairs present the
        // third gets slot 2. Pairs keep the order of the JSON array whatever order their items
        // resolve in, as long as AddPair appends and no earlier pair is removed meanwhile.
        std::size_t slot = list.pairList().size();
        list.AddPair(row["name"].get<std::string>(), nullptr);
        // A row without an item is valid and keeps the null item it was added with.
        if (row.contains("item")) {
            context.ResolveComponent<VerticalScrollRectItem>(row["item"],
                                                             [ref, slot](VerticalScrollRectItem* item) {
                                                                 if (ref) {
                                                                     ref->SetPairItem(slot, item);
                                                                 }
                                                             });
        }
    }
    return true;
}

// Shared registration for ScrollView and the classes derived from it. T must be named by the
// caller, as it cannot be deduced from lambdas passed for std::function parameters. Both functions
// are captured by value because the registered lambdas outlive this call.
template <class T>
void RegisterView(const char* name, std::function<bool(T&, const Json&)> more = {},
                  std::function<void(const T&, T&)> copyMore = {}) {
    Engine::TemplateRegistry::RegisterComponent<T>(
        name,
        [more](T& view, const Json& s, Engine::TemplateContext& context) {
            // The extra loader runs only after the shared settings were accepted, and an empty one
            // counts as success.
            return LoadScrollView(view, s, context) && (!more || more(view, s));
        },
        [copyMore](const T& source, T& copy, Engine::CloneContext& context) {
            CopyScrollView(source, copy, context);
            if (copyMore) {
                copyMore(source, copy);
            }
        });
}

void RegisterScrollViews() {
    RegisterView<ScrollView>("ScrollView");
    RegisterView<PageView>("PageView");
    // The key is spelled minContentHeight but the field MinContentHeigth; templates depend only on
    // the key.
    RegisterView<GalleryScrollView>(
        "GalleryScrollView",
        [](GalleryScrollView& view, const Json& s) {
            return Field<Engine::Vector2>(s, "baseItemSize",
                                          [&](Engine::Vector2 v) { view.SetBaseItemSize(v); }) &&
                   Field<float>(s, "minContentHeight", [&](float v) { view.MinContentHeigth = v; });
        },
        [](const GalleryScrollView& source, GalleryScrollView& copy) {
            copy.SetBaseItemSize(source.baseItemSize());
            copy.MinContentHeigth = source.MinContentHeigth;
        });
    RegisterView<GridView>(
        "GridView",
        [](GridView& view, const Json& s) {
            return Field<int>(s, "straightCount", [&](int v) { view.straightCount = v; });
        },
        [](const GridView& source, GridView& copy) { copy.straightCount = source.straightCount; });
}

void RegisterOthers() {
    Engine::TemplateRegistry::RegisterComponent<MyScrollRect>("MyScrollRect", LoadMyScrollRect,
                                                              CopyMyScrollRect);
    // EmptyImage has no settings of its own, so both functions hand the work to the engine's Image
    // type.
    Engine::TemplateRegistry::RegisterComponent<EmptyImage>(
        "EmptyImage",
        [](EmptyImage& image, const Json& s, Engine::TemplateContext& context) {
            return LoadAs("Image", image, s, context);
        },
        [](const EmptyImage& source, EmptyImage& copy, Engine::CloneContext& context) {
            CloneAs("Image", source, copy, context);
        });
    // This one reads just its own two settings and does not go through LoadAs, so no base settings
    // are loaded or cloned.
    Engine::TemplateRegistry::RegisterComponent<KestinGame::SnapScrollView>(
        "SnapScrollView",
        [](KestinGame::SnapScrollView& view, const Json& s, Engine::TemplateContext&) {
            return Field<float>(s, "gridSpace", [&](float v) { view.gridSpace = v; }) &&
                   Field<bool>(s, "isSnap", [&](bool v) { view.isSnap = v; });
        },
        [](const KestinGame::SnapScrollView& source, KestinGame::SnapScrollView& copy,
           Engine::CloneContext&) {
            copy.gridSpace = source.gridSpace;
            copy.isSnap = source.isSnap;
            // The curve has no JSON key; copying it here is what lets a curve set in code reach
            // the clones.
            copy.scaleCurve = source.scaleCurve;
        });
    Engine::TemplateRegistry::RegisterComponent<VerticalScrollRect>(
        "VerticalScrollRect",
        [](VerticalScrollRect& list, const Json& s, Engine::TemplateContext& context) {
            return LoadMyScrollRect(list, s, context) && LoadRows(s, list, context) &&
                   Field<float>(s, "viewPortHeight", [&](float v) { list.ViewPortHeight = v; });
        },
        [](const VerticalScrollRect& source, VerticalScrollRect& copy, Engine::CloneContext& context) {
            CopyMyScrollRect(source, copy, context);
            for (const PairVerticalScrollRect& pair : source.pairList()) {
                // The mapped item is at hand immediately, so no slot has to be filled in later as
                // LoadRows does.
                copy.AddPair(pair.name, context.Map(pair.item.Get()));
            }
            copy.ViewPortHeight = source.ViewPortHeight;
        });
}

}  // namespace

// Works on the base class, so the RegisterRow template can use it for every row class without
// repeating the settings.
bool ListTemplateTypes::LoadRow(VerticalScrollRectItem& row, const nlohmann::json& settings) {
    return Field<bool>(settings, "layoutControl", [&](bool v) { row.layoutControl = v; }) &&
           Field<float>(settings, "height", [&](float v) { row.height = v; });
}

// Covers only the two base fields; anything a derived row class adds is not copied by this
// registration.
void ListTemplateTypes::CopyRow(const VerticalScrollRectItem& source, VerticalScrollRectItem& copy) {
    copy.layoutControl = source.layoutControl;
    copy.height = source.height;
}

// Must run before a template that names one of these components is loaded. Screen-specific items
// and rows are registered separately.
void ListTemplateTypes::Register() {
    RegisterScrollViews();
    RegisterOthers();
}

}  // namespace KavoFramWork
