/*
 * Teaches the template system to build and duplicate UI nodes by handing TemplateRegistry a load
 * function and a copy function for the rect transform and for the UI components. A load function
 * reads a JSON settings block and pushes its values through the component's setters; a copy
 * function moves the same state from a live component to its duplicate. Load steps are chained
 * with &&, so the first refused value ends the load with false, while values applied before it
 * stay on the object. References to other nodes take another route: TemplateContext resolves them
 * through callbacks on load, and CloneContext maps them on copy. A new setting therefore needs a
 * line in both functions, or duplicates will lack it.
 */
#include "engine/ui/UITemplateTypes.h"

#include <nlohmann/json.hpp>

#include "engine/assets/CloneContext.h"
#include "engine/assets/TemplateContext.h"
#include "engine/assets/TemplateFields.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/assets/TemplateValues.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTemplateTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

using TemplateFields::Enum;
using TemplateFields::Field;

// One table serves both the text "alignment" key and the "childAlignment" key of the layout
// groups, so a word added or renamed here changes what all of those accept. The strings are part
// of the template format: "middleLeft" in a template selects TextAnchor::MiddleLeft.
const std::initializer_list<std::pair<const char*, TextAnchor>> kAnchors{
    {"upperLeft", TextAnchor::UpperLeft},       {"upperCenter", TextAnchor::UpperCenter},
    {"upperRight", TextAnchor::UpperRight},     {"middleLeft", TextAnchor::MiddleLeft},
    {"middleCenter", TextAnchor::MiddleCenter}, {"middleRight", TextAnchor::MiddleRight},
    {"lowerLeft", TextAnchor::LowerLeft},       {"lowerCenter", TextAnchor::LowerCenter},
    {"lowerRight", TextAnchor::LowerRight}};

// Shared by the horizontal and vertical keys of ContentSizeFitter, which keeps the two axes
// accepting the same words.
const std::initializer_list<std::pair<const char*, FitMode>> kFits{{"unconstrained", FitMode::Unconstrained},
                                                                   {"minSize", FitMode::MinSize},
                                                                   {"preferredSize", FitMode::PreferredSize}};

// Takes the LayoutGroup base so that the line groups and the grid can share it. Returns true when
// the key is absent, leaving the group's current padding alone, and false only for a value of the
// wrong shape. The group is touched only after all four entries have been checked, so a refused
// padding is never half applied.
bool ReadPadding(const Json& settings, LayoutGroup& group) {
    // This test has to come before the lookup: on a const JSON object, operator[] requires the key
    // to exist and does not insert a missing one.
    if (!settings.contains("padding")) {
        return true;
    }
    const Json& value = settings["padding"];
    // The array test comes first because a JSON object with four members also has size 4 but can't
    // be indexed by position. Entries must be integers: [8, 8, 4, 4] passes, while [8, 8, 4] fails
    // on size and [8, 8, 4.5, 4] on its third entry.
    if (!value.is_array() || value.size() != 4 ||
        !std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number_integer(); })) {
        return TemplateFields::Refuse("padding");
    }
    // The order is left, right, top, bottom, so [10, 20, 5, 0] gives 10 on the left and 20 on the
    // right.
    group.SetPadding({value[0].get<int>(), value[1].get<int>(), value[2].get<int>(), value[3].get<int>()});
    return true;
}

// Applies a node's "rect" block and reports failure through the error string, since a transform
// loader is given no TemplateContext. A false result does not mean the rect is unchanged: values
// read before the refused one have already been set.
bool LoadRect(RectTransform& rect, const Json& block, std::string& error) {
    // The refused key is state shared through TemplateFields. Clearing it first keeps a key left
    // by an earlier load out of the message built below.
    TemplateFields::RefusedKey().clear();
    // SetAnchors takes both corners at once, so they are gathered in locals that start from the
    // current values. With a current maximum of (0.5, 0.5) and a block holding only "anchorMin":
    // [0, 0], the call below receives (0, 0) and (0.5, 0.5). This relies on Field running its
    // callback before it returns.
    Vector2 anchorMin = rect.GetAnchorMin(), anchorMax = rect.GetAnchorMax();
    bool ok = Field<Vector2>(block, "anchorMin", [&](Vector2 v) { anchorMin = v; }) &&
              Field<Vector2>(block, "anchorMax", [&](Vector2 v) { anchorMax = v; }) &&
              Field<Vector2>(block, "pivot", [&](Vector2 v) { rect.SetPivot(v); }) &&
              Field<Vector2>(block, "sizeDelta", [&](Vector2 v) { rect.SetSizeDelta(v); });
    // Runs even when a field above was refused. If "anchorMax" is malformed, a valid "anchorMin"
    // is still applied together with the old maximum, and the function then returns false.
    rect.SetAnchors(anchorMin, anchorMax);
    // The position is written after the anchors, pivot and size, so whatever those setters do to
    // it, the template's value is the one that stands. The leading ok skips it once an earlier
    // field has been refused.
    ok = ok && Field<Vector2>(block, "anchoredPosition", [&](Vector2 v) { rect.SetAnchoredPosition(v); });
    if (!ok) {
        error = "the rect value \"" + TemplateFields::RefusedKey() + "\" has the wrong shape";
    }
    return ok;
}

// Duplicates a rect by its layout inputs rather than by its resulting position, so the copy is
// placed by its own anchors. As in LoadRect, the anchored position follows the anchors, pivot and
// size, so none of those setters can disturb it afterwards.
void CopyRect(const RectTransform& source, RectTransform& copy) {
    copy.SetLocalRotation(source.GetLocalRotation());
    copy.SetLocalScale(source.GetLocalScale());
    copy.SetAnchors(source.GetAnchorMin(), source.GetAnchorMax());
    copy.SetPivot(source.GetPivot());
    copy.SetSizeDelta(source.GetSizeDelta());
    copy.SetAnchoredPosition(source.GetAnchoredPosition());
    // The anchored position has two components and can't carry depth, so z is copied separately.
    // The copy's own x and y are read back after the layout values are in and kept as they are: if
    // the copy stands at (90, 12, 0) and the source at (40, 12, 5), the copy ends at (90, 12, 5).
    Vector3 position = copy.GetLocalPosition();
    copy.SetLocalPosition({position.x, position.y, source.GetLocalPosition().z});
}

// Reads the settings that Image, RawImage and Text have in common; their loaders call it next to
// their own fields. A malformed color or raycastTarget only returns false, while a bad shader also
// records a message through the context.
bool LoadGraphic(Graphic& graphic, const Json& settings, TemplateContext& context) {
    bool ok = Field<Color>(settings, "color", [&](Color c) { graphic.SetColor(c); }) &&
              Field<bool>(settings, "raycastTarget", [&](bool v) { graphic.SetRaycastTarget(v); });
    // Without a "shader" key the graphic keeps the material it already has. The ok test also means
    // that no material is created once an earlier field has failed.
    if (ok && settings.contains("shader")) {
        // A value that is not a string becomes a null material here, so it ends in the same
        // failure as a shader name for which Material::Create returns null. Checking the type
        // first also avoids the exception that get<std::string>() throws on other JSON types.
        Material* material = settings["shader"].is_string()
                                 ? Material::Create(settings["shader"].get<std::string>())
                                 : nullptr;
        if (material == nullptr) {
            context.Fail("unknown shader for a graphic");
            return false;
        }
        graphic.SetMaterial(material);
    }
    return ok;
}

// Counterpart of LoadGraphic, called first by the copy functions of the three graphics. A setting
// added to one belongs in the other as well.
void CloneGraphic(const Graphic& source, Graphic& copy) {
    copy.SetColor(source.GetColor());
    copy.SetRaycastTarget(source.GetRaycastTarget());
    // The material is passed on as the source's own pointer, without Material::Create and without
    // CloneContext::Map: it is not a node inside the duplicated tree, so there is no counterpart
    // to look up.
    copy.SetMaterial(source.GetMaterial());
}

// Holds the one setting shared by Button, Toggle and Slider. Their copy functions carry the
// matching value themselves through SetInteractable.
bool LoadSelectable(Selectable& selectable, const Json& settings) {
    return Field<bool>(settings, "interactable", [&](bool v) { selectable.SetInteractable(v); });
}

}  // namespace

// LoadGraphic has internal linkage, so this forwards to it for callers in other source files.
// Their graphics then accept the same keys and fail in the same way as the ones registered here.
bool UITemplateTypes::LoadGraphicSettings(Graphic& graphic, const nlohmann::json& settings,
                                          TemplateContext& context) {
    return LoadGraphic(graphic, settings, context);
}

// Callers that load through LoadGraphicSettings need this in their copy function too, followed by
// whatever fields they add themselves.
void UITemplateTypes::CloneGraphicSettings(const Graphic& source, Graphic& copy) {
    CloneGraphic(source, copy);
}

// Components are found in templates by the names passed in these calls, so the name strings belong
// to the template format and can't be renamed without changing the templates that use them.
void UITemplateTypes::Register() {
    TemplateRegistry::RegisterTransform<RectTransform>("rect", LoadRect, CopyRect);
    RegisterCanvas();
    RegisterGraphics();
    RegisterLayout();
    RegisterControls();
}

void UITemplateTypes::RegisterCanvas() {
    TemplateRegistry::RegisterComponent<Canvas>(
        "Canvas",
        [](Canvas& canvas, const Json& s, TemplateContext& context) {
            // The camera may sit on another node, so it is requested through the context with a
            // callback instead of being read as a plain field. When the key is absent, value()
            // supplies a null JSON, so the request is made either way.
            context.ResolveComponent<Camera>(s.value("camera", Json()),
                                             [&canvas](Camera* c) { canvas.SetWorldCamera(c); });
            // The accepted words are shorter than the enumerators they select: "camera" means
            // ScreenSpaceCamera and "world" means WorldSpace.
            return Enum<RenderMode>(s, "renderMode",
                                    {{"overlay", RenderMode::ScreenSpaceOverlay},
                                     {"camera", RenderMode::ScreenSpaceCamera},
                                     {"world", RenderMode::WorldSpace}},
                                    [&](RenderMode m) { canvas.SetRenderMode(m); }) &&
                   Field<float>(s, "planeDistance", [&](float v) { canvas.SetPlaneDistance(v); }) &&
                   Field<bool>(s, "overrideSorting", [&](bool v) { canvas.SetOverrideSorting(v); }) &&
                   Field<int>(s, "sortingOrder", [&](int v) { canvas.SetSortingOrder(v); }) &&
                   Field<std::string>(s, "sortingLayer",
                                      [&](std::string v) { canvas.SetSortingLayerName(std::move(v)); });
        },
        [](const Canvas& source, Canvas& copy, CloneContext& context) {
            copy.SetRenderMode(source.GetRenderMode());
            // Map turns the source's camera into the one the copy should use. Passing the pointer
            // straight through would leave a duplicated canvas tied to the camera of the original
            // tree, even where that camera was duplicated along with it.
            copy.SetWorldCamera(context.Map(source.GetWorldCamera()));
            copy.SetPlaneDistance(source.GetPlaneDistance());
            copy.SetOverrideSorting(source.GetOverrideSorting());
            copy.SetSortingOrder(source.GetSortingOrderValue());
            copy.SetSortingLayerName(source.GetSortingLayerName());
        });
    TemplateRegistry::RegisterComponent<CanvasScaler>(
        "CanvasScaler",
        [](CanvasScaler& scaler, const Json& s, TemplateContext&) {
            // "match" and "scaleFactor" are read whatever the scale mode is, so a template may set
            // values for both modes and the mode alone decides which are in use.
            return Enum<ScaleMode>(s, "scaleMode",
                                   {{"constant", ScaleMode::ConstantPixelSize},
                                    {"screenSize", ScaleMode::ScaleWithScreenSize}},
                                   [&](ScaleMode m) { scaler.SetScaleMode(m); }) &&
                   Field<Vector2>(s, "referenceResolution",
                                  [&](Vector2 v) { scaler.SetReferenceResolution(v); }) &&
                   Field<float>(s, "match", [&](float v) { scaler.SetMatchWidthOrHeight(v); }) &&
                   Field<float>(s, "scaleFactor", [&](float v) { scaler.SetConstantScaleFactor(v); });
        },
        [](const CanvasScaler& source, CanvasScaler& copy, CloneContext&) {
            copy.SetScaleMode(source.GetScaleMode());
            copy.SetReferenceResolution(source.GetReferenceResolution());
            copy.SetMatchWidthOrHeight(source.GetMatchWidthOrHeight());
            copy.SetConstantScaleFactor(source.GetConstantScaleFactor());
        });
    TemplateRegistry::RegisterComponent<CanvasGroup>(
        "CanvasGroup",
        [](CanvasGroup& group, const Json& s, TemplateContext&) {
            return Field<float>(s, "alpha", [&](float v) { group.SetAlpha(v); }) &&
                   Field<bool>(s, "interactable", [&](bool v) { group.SetInteractable(v); }) &&
                   Field<bool>(s, "blocksRaycasts", [&](bool v) { group.SetBlocksRaycasts(v); }) &&
                   Field<bool>(s, "ignoreParentGroups", [&](bool v) { group.SetIgnoreParentGroups(v); });
        },
        [](const CanvasGroup& source, CanvasGroup& copy, CloneContext&) {
            copy.SetAlpha(source.GetAlpha());
            copy.SetInteractable(source.GetInteractable());
            copy.SetBlocksRaycasts(source.GetBlocksRaycasts());
            copy.SetIgnoreParentGroups(source.GetIgnoreParentGroups());
        });
}

void UITemplateTypes::RegisterGraphics() {
    TemplateRegistry::RegisterComponent<Image>(
        "Image",
        [](Image& image, const Json& s, TemplateContext& context) {
            // The sprite is loaded before the other settings, and a failed load ends the function
            // before the color, fill or any other value is touched. A missing key is not a
            // failure: the image keeps its current sprite.
            if (s.contains("sprite")) {
                Sprite* sprite = RenderTemplateTypes::LoadSprite(s["sprite"], context);
                if (sprite == nullptr) {
                    return false;
                }
                image.SetSprite(sprite);
            }
            return LoadGraphic(image, s, context) &&
                   Enum<ImageType>(s, "imageType",
                                   {{"simple", ImageType::Simple},
                                    {"sliced", ImageType::Sliced},
                                    {"filled", ImageType::Filled}},
                                   [&](ImageType t) { image.SetType(t); }) &&
                   Enum<FillMethod>(s, "fillMethod",
                                    {{"horizontal", FillMethod::Horizontal},
                                     {"vertical", FillMethod::Vertical},
                                     {"radial360", FillMethod::Radial360}},
                                    [&](FillMethod m) { image.SetFillMethod(m); }) &&
                   Field<float>(s, "fillAmount", [&](float v) { image.SetFillAmount(v); }) &&
                   Field<int>(s, "fillOrigin", [&](int v) { image.SetFillOrigin(v); }) &&
                   Field<bool>(s, "fillClockwise", [&](bool v) { image.SetFillClockwise(v); }) &&
                   Field<bool>(s, "fillCenter", [&](bool v) { image.SetFillCenter(v); }) &&
                   Field<bool>(s, "preserveAspect", [&](bool v) { image.SetPreserveAspect(v); });
        },
        [](const Image& source, Image& copy, CloneContext&) {
            CloneGraphic(source, copy);
            // Like the material, the sprite is handed over as the same pointer, since it is an
            // asset and not a node of the tree being duplicated.
            copy.SetSprite(source.GetSprite());
            copy.SetType(source.GetType());
            copy.SetFillMethod(source.GetFillMethod());
            copy.SetFillAmount(source.GetFillAmount());
            copy.SetFillOrigin(source.GetFillOrigin());
            copy.SetFillClockwise(source.GetFillClockwise());
            copy.SetFillCenter(source.GetFillCenter());
            copy.SetPreserveAspect(source.GetPreserveAspect());
        });
    TemplateRegistry::RegisterComponent<RawImage>(
        "RawImage",
        [](RawImage& raw, const Json& s, TemplateContext& context) {
            if (s.contains("texture")) {
                // LoadAsset reports a texture it can't provide as null, and that fails the
                // component instead of leaving it quietly without a texture.
                Texture2D* texture = context.LoadAsset<Texture2D>(s["texture"]);
                if (texture == nullptr) {
                    return false;
                }
                raw.SetTexture(texture);
            }
            if (s.contains("uvRect")) {
                const Json& uv = s["uvRect"];
                // The same shape test as for padding, but with is_number, so integers and
                // fractions can be mixed: [0, 0, 0.5, 1] is accepted and read as x 0, y 0, width
                // 0.5, height 1. A refusal here comes after the texture has already been set.
                if (!uv.is_array() || uv.size() != 4 ||
                    !std::all_of(uv.begin(), uv.end(), [](const Json& v) { return v.is_number(); })) {
                    return TemplateFields::Refuse("uvRect");
                }
                raw.SetUVRect(
                    {uv[0].get<float>(), uv[1].get<float>(), uv[2].get<float>(), uv[3].get<float>()});
            }
            return LoadGraphic(raw, s, context);
        },
        [](const RawImage& source, RawImage& copy, CloneContext&) {
            CloneGraphic(source, copy);
            copy.SetTexture(source.GetTexture());
            copy.SetUVRect(source.GetUVRect());
        });
    TemplateRegistry::RegisterComponent<Text>(
        "Text",
        [](Text& text, const Json& s, TemplateContext& context) {
            // The graphic settings come first, so a bad color or shader stops the load before the
            // text itself is set. "minSize" and "maxSize" are stored whether or not "bestFit" is
            // on.
            return LoadGraphic(text, s, context) &&
                   Field<std::string>(s, "text", [&](std::string v) { text.SetText(std::move(v)); }) &&
                   Field<int>(s, "fontSize", [&](int v) { text.SetFontSize(v); }) &&
                   Enum<FontStyle>(s, "fontStyle",
                                   {{"normal", FontStyle::Normal},
                                    {"bold", FontStyle::Bold},
                                    {"italic", FontStyle::Italic},
                                    {"boldItalic", FontStyle::BoldAndItalic}},
                                   [&](FontStyle f) { text.SetFontStyle(f); }) &&
                   Enum<TextAnchor>(s, "alignment", kAnchors, [&](TextAnchor a) { text.SetAlignment(a); }) &&
                   Enum<HorizontalWrapMode>(
                       s, "horizontalOverflow",
                       {{"wrap", HorizontalWrapMode::Wrap}, {"overflow", HorizontalWrapMode::Overflow}},
                       [&](HorizontalWrapMode m) { text.SetHorizontalOverflow(m); }) &&
                   Enum<VerticalWrapMode>(
                       s, "verticalOverflow",
                       {{"truncate", VerticalWrapMode::Truncate}, {"overflow", VerticalWrapMode::Overflow}},
                       [&](VerticalWrapMode m) { text.SetVerticalOverflow(m); }) &&
                   Field<float>(s, "lineSpacing", [&](float v) { text.SetLineSpacing(v); }) &&
                   Field<bool>(s, "richText", [&](bool v) { text.SetSupportRichText(v); }) &&
                   Field<bool>(s, "bestFit", [&](bool v) { text.SetResizeTextForBestFit(v); }) &&
                   Field<int>(s, "minSize", [&](int v) { text.SetResizeTextMinSize(v); }) &&
                   Field<int>(s, "maxSize", [&](int v) { text.SetResizeTextMaxSize(v); });
        },
        [](const Text& source, Text& copy, CloneContext&) {
            CloneGraphic(source, copy);
            copy.SetText(source.GetText());
            // The loader above has no key for the font, so this line is what carries a font set on
            // the source over to the duplicate.
            copy.SetFont(source.GetFont());
            copy.SetFontSize(source.GetFontSize());
            copy.SetFontStyle(source.GetFontStyle());
            copy.SetAlignment(source.GetAlignment());
            copy.SetHorizontalOverflow(source.GetHorizontalOverflow());
            copy.SetVerticalOverflow(source.GetVerticalOverflow());
            copy.SetLineSpacing(source.GetLineSpacing());
            copy.SetSupportRichText(source.GetSupportRichText());
            copy.SetResizeTextForBestFit(source.GetResizeTextForBestFit());
            copy.SetResizeTextMinSize(source.GetResizeTextMinSize());
            copy.SetResizeTextMaxSize(source.GetResizeTextMaxSize());
        });
    TemplateRegistry::RegisterComponent<Mask>(
        "Mask",
        [](Mask& mask, const Json& s, TemplateContext&) {
            return Field<bool>(s, "showMaskGraphic", [&](bool v) { mask.SetShowMaskGraphic(v); });
        },
        [](const Mask& source, Mask& copy, CloneContext&) {
            copy.SetShowMaskGraphic(source.GetShowMaskGraphic());
        });
    // This component has no settings, hence the empty loader and a copy function with nothing to
    // transfer. It still has to be registered for templates to be able to name it.
    TemplateRegistry::RegisterComponent<RectMask2D>("RectMask2D", {},
                                                    [](const RectMask2D&, RectMask2D&, CloneContext&) {});
}

void UITemplateTypes::RegisterLayout() {
    TemplateRegistry::RegisterComponent<LayoutElement>(
        "LayoutElement",
        [](LayoutElement& e, const Json& s, TemplateContext&) {
            // The checks here concern the shape of a value, not its range: numbers go to the
            // setters exactly as written in the template.
            return Field<bool>(s, "ignoreLayout", [&](bool v) { e.SetIgnoreLayout(v); }) &&
                   Field<float>(s, "minWidth", [&](float v) { e.SetMinWidth(v); }) &&
                   Field<float>(s, "minHeight", [&](float v) { e.SetMinHeight(v); }) &&
                   Field<float>(s, "preferredWidth", [&](float v) { e.SetPreferredWidth(v); }) &&
                   Field<float>(s, "preferredHeight", [&](float v) { e.SetPreferredHeight(v); }) &&
                   Field<float>(s, "flexibleWidth", [&](float v) { e.SetFlexibleWidth(v); }) &&
                   Field<float>(s, "flexibleHeight", [&](float v) { e.SetFlexibleHeight(v); }) &&
                   Field<int>(s, "layoutPriority", [&](int v) { e.SetLayoutPriority(v); });
        },
        [](const LayoutElement& source, LayoutElement& copy, CloneContext&) {
            copy.SetIgnoreLayout(source.IgnoreLayout());
            copy.SetMinWidth(source.GetMinWidth());
            copy.SetMinHeight(source.GetMinHeight());
            copy.SetPreferredWidth(source.GetPreferredWidth());
            copy.SetPreferredHeight(source.GetPreferredHeight());
            copy.SetFlexibleWidth(source.GetFlexibleWidth());
            copy.SetFlexibleHeight(source.GetFlexibleHeight());
            copy.SetLayoutPriority(source.GetLayoutPriority());
        });
    // Written against the common base of the horizontal and vertical groups, so both accept
    // exactly the same keys. "spacing" is a single number here, unlike in the grid, where it is a
    // pair.
    auto loadLine = [](HorizontalOrVerticalLayoutGroup& g, const Json& s, TemplateContext&) {
        return ReadPadding(s, g) &&
               Enum<TextAnchor>(s, "childAlignment", kAnchors,
                                [&](TextAnchor a) { g.SetChildAlignment(a); }) &&
               Field<float>(s, "spacing", [&](float v) { g.SetSpacing(v); }) &&
               Field<bool>(s, "childControlWidth", [&](bool v) { g.SetChildControlWidth(v); }) &&
               Field<bool>(s, "childControlHeight", [&](bool v) { g.SetChildControlHeight(v); }) &&
               Field<bool>(s, "childForceExpandWidth", [&](bool v) { g.SetChildForceExpandWidth(v); }) &&
               Field<bool>(s, "childForceExpandHeight", [&](bool v) { g.SetChildForceExpandHeight(v); });
    };
    // Must cover the same fields as loadLine, padding included. It takes no CloneContext because a
    // line group holds no references to other nodes.
    auto cloneLine = [](const HorizontalOrVerticalLayoutGroup& source,
                        HorizontalOrVerticalLayoutGroup& copy) {
        copy.SetPadding(source.GetPadding());
        copy.SetChildAlignment(source.GetChildAlignment());
        copy.SetSpacing(source.GetSpacing());
        copy.SetChildControlWidth(source.GetChildControlWidth());
        copy.SetChildControlHeight(source.GetChildControlHeight());
        copy.SetChildForceExpandWidth(source.GetChildForceExpandWidth());
        copy.SetChildForceExpandHeight(source.GetChildForceExpandHeight());
    };
    // The wrappers give the registry functions typed for the concrete group while the work stays
    // in the shared lambdas. Those are captured by value because they are locals of this function,
    // and the registered functions are meant to be called after it has returned.
    TemplateRegistry::RegisterComponent<HorizontalLayoutGroup>(
        "HorizontalLayoutGroup",
        [loadLine](HorizontalLayoutGroup& g, const Json& s, TemplateContext& c) { return loadLine(g, s, c); },
        [cloneLine](const HorizontalLayoutGroup& source, HorizontalLayoutGroup& copy, CloneContext&) {
            cloneLine(source, copy);
        });
    TemplateRegistry::RegisterComponent<VerticalLayoutGroup>(
        "VerticalLayoutGroup",
        [loadLine](VerticalLayoutGroup& g, const Json& s, TemplateContext& c) { return loadLine(g, s, c); },
        [cloneLine](const VerticalLayoutGroup& source, VerticalLayoutGroup& copy, CloneContext&) {
            cloneLine(source, copy);
        });
    TemplateRegistry::RegisterComponent<GridLayoutGroup>(
        "GridLayoutGroup",
        [](GridLayoutGroup& g, const Json& s, TemplateContext&) {
            // The grid shares ReadPadding and the anchor table with the line groups but reads
            // "spacing" as [x, y]: [8, 4] is valid here, while a line group would be given just 8.
            // "constraintCount" is stored for any constraint, "flexible" included.
            return ReadPadding(s, g) &&
                   Enum<TextAnchor>(s, "childAlignment", kAnchors,
                                    [&](TextAnchor a) { g.SetChildAlignment(a); }) &&
                   Field<Vector2>(s, "cellSize", [&](Vector2 v) { g.SetCellSize(v); }) &&
                   Field<Vector2>(s, "spacing", [&](Vector2 v) { g.SetSpacing(v); }) &&
                   Enum<GridCorner>(s, "startCorner",
                                    {{"upperLeft", GridCorner::UpperLeft},
                                     {"upperRight", GridCorner::UpperRight},
                                     {"lowerLeft", GridCorner::LowerLeft},
                                     {"lowerRight", GridCorner::LowerRight}},
                                    [&](GridCorner c) { g.SetStartCorner(c); }) &&
                   Enum<GridAxis>(s, "startAxis",
                                  {{"horizontal", GridAxis::Horizontal}, {"vertical", GridAxis::Vertical}},
                                  [&](GridAxis a) { g.SetStartAxis(a); }) &&
                   Enum<GridConstraint>(s, "constraint",
                                        {{"flexible", GridConstraint::Flexible},
                                         {"fixedColumnCount", GridConstraint::FixedColumnCount},
                                         {"fixedRowCount", GridConstraint::FixedRowCount}},
                                        [&](GridConstraint c) { g.SetConstraint(c); }) &&
                   Field<int>(s, "constraintCount", [&](int v) { g.SetConstraintCount(v); });
        },
        [](const GridLayoutGroup& source, GridLayoutGroup& copy, CloneContext&) {
            copy.SetPadding(source.GetPadding());
            copy.SetChildAlignment(source.GetChildAlignment());
            copy.SetCellSize(source.GetCellSize());
            copy.SetSpacing(source.GetSpacing());
            copy.SetStartCorner(source.GetStartCorner());
            copy.SetStartAxis(source.GetStartAxis());
            copy.SetConstraint(source.GetConstraint());
            copy.SetConstraintCount(source.GetConstraintCount());
        });
    TemplateRegistry::RegisterComponent<ContentSizeFitter>(
        "ContentSizeFitter",
        [](ContentSizeFitter& f, const Json& s, TemplateContext&) {
            // If "horizontalFit" is refused, "verticalFit" is not read at all, so the vertical
            // axis keeps its previous mode.
            return Enum<FitMode>(s, "horizontalFit", kFits, [&](FitMode m) { f.SetHorizontalFit(m); }) &&
                   Enum<FitMode>(s, "verticalFit", kFits, [&](FitMode m) { f.SetVerticalFit(m); });
        },
        [](const ContentSizeFitter& source, ContentSizeFitter& copy, CloneContext&) {
            copy.SetHorizontalFit(source.GetHorizontalFit());
            copy.SetVerticalFit(source.GetVerticalFit());
        });
}

void UITemplateTypes::RegisterControls() {
    // The button's only template setting is the one common to selectables. Click handlers are
    // neither loaded nor copied by these functions.
    TemplateRegistry::RegisterComponent<Button>(
        "Button", [](Button& b, const Json& s, TemplateContext&) { return LoadSelectable(b, s); },
        [](const Button& source, Button& copy, CloneContext&) {
            copy.SetInteractable(source.GetInteractable());
        });
    TemplateRegistry::RegisterComponent<ToggleGroup>(
        "ToggleGroup",
        [](ToggleGroup& g, const Json& s, TemplateContext&) {
            return Field<bool>(s, "allowSwitchOff", [&](bool v) { g.SetAllowSwitchOff(v); });
        },
        [](const ToggleGroup& source, ToggleGroup& copy, CloneContext&) {
            copy.SetAllowSwitchOff(source.GetAllowSwitchOff());
        });
    TemplateRegistry::RegisterComponent<Toggle>(
        "Toggle",
        [](Toggle& t, const Json& s, TemplateContext& context) {
            // The callbacks below hold this Ref by value instead of the parameter t, and test it
            // before use. Resolution can therefore happen after this function has returned, and a
            // toggle that is gone by then is skipped.
            Ref<Toggle> ref(&t);
            context.ResolveComponent<Graphic>(s.value("graphic", Json()), [ref](Graphic* g) {
                if (ref) {
                    ref->SetGraphic(g);
                }
            });
            context.ResolveComponent<ToggleGroup>(s.value("group", Json()), [ref](ToggleGroup* g) {
                if (ref) {
                    ref->SetGroup(g);
                }
            });
            // The references above are requested before the plain settings are checked, so they
            // are registered even if this line then refuses a value. The state goes in through the
            // setter without notification, so building a toggle from a template is not announced
            // as a change.
            return LoadSelectable(t, s) && Field<bool>(s, "isOn", [&](bool v) { t.SetIsOnWithoutNotify(v); });
        },
        [](const Toggle& source, Toggle& copy, CloneContext& context) {
            copy.SetInteractable(source.GetInteractable());
            // The state is copied before the group is assigned, again without notification, so the
            // duplicate starts as the source stands without telling listeners that it was
            // switched.
            copy.SetIsOnWithoutNotify(source.GetIsOn());
            // Graphic and group go through Map so that the duplicate drives its own check mark and
            // joins the matching group rather than acting on the source's nodes.
            copy.SetGraphic(context.Map(source.GetGraphic()));
            copy.SetGroup(context.Map(source.GetGroup()));
        });
    TemplateRegistry::RegisterComponent<Slider>(
        "Slider",
        [](Slider& slider, const Json& s, TemplateContext& context) {
            // Serves the same purpose as in Toggle: the fill and handle callbacks reach the slider
            // only while the Ref still tests true.
            Ref<Slider> ref(&slider);
            context.ResolveComponent<RectTransform>(s.value("fillRect", Json()), [ref](RectTransform* r) {
                if (ref) {
                    ref->SetFillRect(r);
                }
            });
            context.ResolveComponent<RectTransform>(s.value("handleRect", Json()), [ref](RectTransform* r) {
                if (ref) {
                    ref->SetHandleRect(r);
                }
            });
            // The range and wholeNumbers are set before "value", so the value meets the limits
            // from the same template. With minValue 10, maxValue 20 and value 15, the 15 arrives
            // when the slider already spans 10 to 20; set earlier, it would be judged against the
            // previous range.
            return LoadSelectable(slider, s) &&
                   Field<float>(s, "minValue", [&](float v) { slider.SetMinValue(v); }) &&
                   Field<float>(s, "maxValue", [&](float v) { slider.SetMaxValue(v); }) &&
                   Field<bool>(s, "wholeNumbers", [&](bool v) { slider.SetWholeNumbers(v); }) &&
                   Field<float>(s, "value", [&](float v) { slider.SetValueWithoutNotify(v); }) &&
                   Enum<SliderDirection>(s, "direction",
                                         {{"leftToRight", SliderDirection::LeftToRight},
                                          {"rightToLeft", SliderDirection::RightToLeft},
                                          {"bottomToTop", SliderDirection::BottomToTop},
                                          {"topToBottom", SliderDirection::TopToBottom}},
                                         [&](SliderDirection d) { slider.SetDirection(d); });
        },
        [](const Slider& source, Slider& copy, CloneContext& context) {
            copy.SetInteractable(source.GetInteractable());
            copy.SetMinValue(source.GetMinValue());
            copy.SetMaxValue(source.GetMaxValue());
            copy.SetWholeNumbers(source.GetWholeNumbers());
            copy.SetDirection(source.GetDirection());
            // Both rects are mapped to their counterparts, since a duplicate holding the source's
            // pointers would move the original slider's fill and handle.
            copy.SetFillRect(context.Map(source.GetFillRect()));
            copy.SetHandleRect(context.Map(source.GetHandleRect()));
            // Copied last, once the range, rounding, direction and both rects are in place, so the
            // value is applied to a fully configured slider and no later setter here can alter it.
            copy.SetValueWithoutNotify(source.GetValue());
        });
    TemplateRegistry::RegisterComponent<ScrollRect>(
        "ScrollRect",
        [](ScrollRect& scroll, const Json& s, TemplateContext& context) {
            // Guards the content and viewport callbacks in the same way as the references of
            // Toggle and Slider.
            Ref<ScrollRect> ref(&scroll);
            context.ResolveComponent<RectTransform>(s.value("content", Json()), [ref](RectTransform* r) {
                if (ref) {
                    ref->SetContent(r);
                }
            });
            context.ResolveComponent<RectTransform>(s.value("viewport", Json()), [ref](RectTransform* r) {
                if (ref) {
                    ref->SetViewport(r);
                }
            });
            // Scroll settings are independent of the two references: "elasticity" and
            // "decelerationRate" are stored even if the movement type or inertia setting makes no
            // use of them.
            return Field<bool>(s, "horizontal", [&](bool v) { scroll.SetHorizontal(v); }) &&
                   Field<bool>(s, "vertical", [&](bool v) { scroll.SetVertical(v); }) &&
                   Enum<MovementType>(s, "movementType",
                                      {{"unrestricted", MovementType::Unrestricted},
                                       {"elastic", MovementType::Elastic},
                                       {"clamped", MovementType::Clamped}},
                                      [&](MovementType m) { scroll.SetMovementType(m); }) &&
                   Field<float>(s, "elasticity", [&](float v) { scroll.SetElasticity(v); }) &&
                   Field<bool>(s, "inertia", [&](bool v) { scroll.SetInertia(v); }) &&
                   Field<float>(s, "decelerationRate", [&](float v) { scroll.SetDecelerationRate(v); }) &&
                   Field<bool>(s, "wheelSideways", [&](bool v) { scroll.SetWheelSideways(v); });
        },
        [](const ScrollRect& source, ScrollRect& copy, CloneContext& context) {
            // Content and viewport are nodes, so they are mapped; otherwise scrolling the
            // duplicate would move the content of the source. The remaining values are plain
            // settings and are copied directly.
            copy.SetContent(context.Map(source.GetContent()));
            copy.SetViewport(context.Map(source.GetViewport()));
            copy.SetHorizontal(source.GetHorizontal());
            copy.SetVertical(source.GetVertical());
            copy.SetMovementType(source.GetMovementType());
            copy.SetElasticity(source.GetElasticity());
            copy.SetInertia(source.GetInertia());
            copy.SetDecelerationRate(source.GetDecelerationRate());
            copy.SetWheelSideways(source.GetWheelSideways());
        });
}

}  // namespace Engine
