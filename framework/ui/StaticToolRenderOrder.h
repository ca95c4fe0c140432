#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {
class Canvas;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace Engine

namespace KavoFramWork {

class BaseWindow;
class IRenderOrder;

// The render-order and UI scene tools of the static toolbox: parenting with the render layer, the
// render order of a window's canvases and parts, the window's background mask and child lookups.
// Main thread only.
class StaticToolRenderOrder {
public:
    // Makes child a child of target (world position not kept); optionally resets its local scale,
    // position and rotation and gives it the target's render layer. Nothing for a null one.
    static void AddChildToTarget(Engine::Transform* target, Engine::Transform* child, bool resetPosition,
                                 bool setLayerFromParent);
    // Gives the object and every descendant the render layer; nothing for null.
    static void SetLayer(Engine::Transform* t, int layer);
    // The same with the layer of that name; nothing for an empty or unknown name.
    static void SetLayer(Engine::Transform* t, const std::string& layerName);
    // Gives the window's canvas the order MinPanelDepth and its render-order parts the following
    // orders, in the order of their original values.
    static void ReCalcRenderOrder(BaseWindow* window);
    // The render-order parts on the object and its descendants, by ascending order when sorted.
    static void GetRenderOrderObj(Engine::SceneObject* go, bool includeInactive, bool sort,
                                  std::vector<IRenderOrder*>& list);
    // The canvases and the render-order parts, each by ascending order when sorted.
    static void GetRenderOrderObj(Engine::SceneObject* go, bool includeInactive, bool sort,
                                  std::vector<Engine::Canvas*>& canvasList, std::vector<IRenderOrder*>& list);
    // The highest sorting order of the canvases and render-order parts under the object; -1 for none.
    static int GetTargetMaxPanelDepth(Engine::SceneObject* go, bool includeInactive);
    // The window's background mask: the descendant "_WindowBg", or a new full-size image made as the
    // first child of the lowest canvas (isNew tells which); null for a null target.
    static Engine::SceneObject* AddBgColliderToTarget(Engine::SceneObject* target, bool transparent,
                                                      bool& isNew, Engine::Color color);
    // The descendant of that name (or slash path below a node), depth first; null for none.
    static Engine::Transform* FindDeepChild(Engine::SceneObject* go, const std::string& childName);
    // The object of the canvas with the highest (or lowest) sorting order under the object.
    static Engine::SceneObject* GetPanelDepthMaxMin(Engine::SceneObject* go, bool takeHighest,
                                                    bool includeInactive);
    // The canvases on the object and its descendants by ascending sorting order.
    static void GetSortedPanel(Engine::SceneObject* go, bool includeInactive,
                               std::vector<Engine::Canvas*>& list);
    // Stretches the rectangle over its parent with every offset zero; nothing for null.
    static void FillInCanvas(Engine::RectTransform* rect);
};

}  // namespace KavoFramWork
