#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class Graphic;
class TemplateContext;

// The UI node types templates can hold. A node's "rect" block makes it a rect transform:
// "anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta" (each [x, y]). Components
// (every key optional; enumerations by the lower-camel name of their value, references to other
// nodes by path):
//   Canvas: renderMode, camera, planeDistance, overrideSorting, sortingOrder, sortingLayer;
//   CanvasScaler: scaleMode, referenceResolution, match, scaleFactor;
//   CanvasGroup: alpha, interactable, blocksRaycasts, ignoreParentGroups;
//   graphics (Image, RawImage, Text): color, raycastTarget, shader;
//   Image: sprite (an image's path, or {"atlas": path, "name": sprite}), imageType, fillMethod, fillAmount,
//   fillOrigin, fillClockwise, fillCenter,
//     preserveAspect; RawImage: texture, uvRect [x, y, w, h];
//   Text: text, fontSize, fontStyle, alignment, horizontalOverflow, verticalOverflow, lineSpacing,
//     richText, bestFit, minSize, maxSize;
//   Mask: showMaskGraphic; RectMask2D: none;
//   LayoutElement: ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight,
//     flexibleWidth, flexibleHeight, layoutPriority;
//   HorizontalLayoutGroup, VerticalLayoutGroup: padding [l, r, t, b], childAlignment, spacing,
//     childControlWidth, childControlHeight, childForceExpandWidth, childForceExpandHeight;
//   GridLayoutGroup: padding, childAlignment, cellSize, spacing [x, y], startCorner, startAxis,
//     constraint, constraintCount;
//   ContentSizeFitter: horizontalFit, verticalFit;
//   Button: interactable; Toggle: interactable, isOn, graphic, group; ToggleGroup:
//     allowSwitchOff; Slider: interactable, minValue, maxValue, wholeNumbers, value, direction,
//     fillRect, handleRect;
//   ScrollRect: content, viewport, horizontal, vertical, movementType, elasticity, inertia,
//     decelerationRate, wheelSideways.
class UITemplateTypes {
public:
    // Registers the rect transform and the UI components with TemplateRegistry.
    static void Register();
    // The settings every graphic reads (color, raycastTarget, shader), for graphics that other
    // modules add.
    static bool LoadGraphicSettings(Graphic& graphic, const nlohmann::json& settings,
                                    TemplateContext& context);
    static void CloneGraphicSettings(const Graphic& source, Graphic& copy);

private:
    static void RegisterCanvas();
    static void RegisterGraphics();
    static void RegisterLayout();
    static void RegisterControls();
};

}  // namespace Engine
