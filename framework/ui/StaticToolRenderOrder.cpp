/*
 * Assigns sorting orders to a window's canvas and its IRenderOrder parts, and offers the hierarchy
 * helpers that go with this: attaching children, setting layers, searching by name and adding a
 * backdrop that fills its parent. The functions keep no state of their own; they collect
 * components below an object and sort them stably, so equal orders stay as collected.
 * ReCalcRenderOrder is the one that writes orders, while the collecting functions only read them.
 * Scratch lists borrowed from ClassPool_List are pushed back before the function returns.
 */
#include "framework/ui/StaticToolRenderOrder.h"

#include <algorithm>
#include <optional>

#include "engine/physics/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/ClassPool_List.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/IRenderOrder.h"

namespace KavoFramWork {

namespace {

// Used both to create the backdrop and to find it again, which is how a repeated call avoids
// adding a second one.
constexpr const char* kWindowBgName = "_WindowBg";

void SortCanvases(std::vector<Engine::Canvas*>& canvases) {
    std::stable_sort(canvases.begin(), canvases.end(), [](const Engine::Canvas* a, const Engine::Canvas* b) {
        return a->GetSortingOrderValue() < b->GetSortingOrderValue();
    });
}

void SortParts(std::vector<IRenderOrder*>& parts) {
    std::stable_sort(parts.begin(), parts.end(),
                     [](IRenderOrder* a, IRenderOrder* b) { return a->sortingOrder() < b->sortingOrder(); });
}

}  // namespace

// Parenting comes first, so the reset values are relative to the new parent. The layer step covers
// the child's whole subtree, not just the child.
void StaticToolRenderOrder::AddChildToTarget(Engine::Transform* target, Engine::Transform* child,
                                             bool resetPosition, bool setLayerFromParent) {
    if (target == nullptr || child == nullptr) {
        return;
    }
    child->GetSceneObject()->SetParent(target->GetSceneObject(), false);
    if (resetPosition) {
        child->SetLocalScale(Engine::Vector3::One());
        child->SetLocalPosition(Engine::Vector3::Zero());
        child->SetLocalRotation(Engine::Quaternion::Identity());
    }
    if (setLayerFromParent) {
        SetLayer(child, target->GetSceneObject()->GetLayer());
    }
}

void StaticToolRenderOrder::SetLayer(Engine::Transform* t, int layer) {
    if (t == nullptr) {
        return;
    }
    t->GetSceneObject()->Walk([layer](Engine::SceneObject& object) {
        if (object.GetLayer() != layer) {
            object.SetLayer(layer);
        }
        return true;
    });
}

void StaticToolRenderOrder::SetLayer(Engine::Transform* t, const std::string& layerName) {
    if (layerName.empty()) {
        return;
    }
    int layer = Engine::LayerMask::NameToLayer(layerName);
    // A negative result means there is no layer of that name; the objects then keep their layers.
    if (layer >= 0) {
        SetLayer(t, layer);
    }
}

// Renumbers the parts without gaps above the window's depth, ranked by originalValue(). With depth
// 100 and parts collected with original values 5, 2, 5, the canvas gets 100, the part with 2 gets
// 101, the first 5 gets 102 and the second 103.
void StaticToolRenderOrder::ReCalcRenderOrder(BaseWindow* window) {
    if (window == nullptr) {
        return;
    }
    // Borrowed after the null check, so the early return has no lists to give back.
    auto parts = ClassPool_List<IRenderOrder*>::Pop();
    auto sorted = ClassPool_List<IRenderOrder*>::Pop();
    // Inactive parts are included, so they have their place in the order when they are shown
    // later. Sorting is off here because that would go by sortingOrder(), not by originalValue().
    GetRenderOrderObj(window->GetSceneObject(), true, false, *parts);
    sorted->assign(parts->begin(), parts->end());
    std::stable_sort(sorted->begin(), sorted->end(), [](IRenderOrder* a, IRenderOrder* b) {
        return a->originalValue() < b->originalValue();
    });
    // Position 0 is the window's own canvas, even when it has none.
    const int depth = window->MinPanelDepth();
    if (Engine::Canvas* canvas = window->PanelCanvas()) {
        canvas->SetSortingOrder(depth);
    }
    for (std::size_t i = 0; i < sorted->size(); ++i) {
        (*sorted)[i]->SetSortingOrder(depth + static_cast<int>(i) + 1);
    }
    ClassPool_List<IRenderOrder*>::Push(std::move(parts));
    ClassPool_List<IRenderOrder*>::Push(std::move(sorted));
}

// Replaces whatever the list held; a null object leaves it empty. Unsorted results keep the order
// in which the components were collected.
void StaticToolRenderOrder::GetRenderOrderObj(Engine::SceneObject* go, bool includeInactive, bool sort,
                                              std::vector<IRenderOrder*>& list) {
    list.clear();
    if (go == nullptr) {
        return;
    }
    list = go->GetComponentsInChildren<IRenderOrder>(includeInactive);
    if (sort) {
        SortParts(list);
    }
}

// Canvases and parts are sorted separately, so the two lists give no order between a canvas and a
// part.
void StaticToolRenderOrder::GetRenderOrderObj(Engine::SceneObject* go, bool includeInactive, bool sort,
                                              std::vector<Engine::Canvas*>& canvasList,
                                              std::vector<IRenderOrder*>& list) {
    canvasList.clear();
    if (go != nullptr) {
        canvasList = go->GetComponentsInChildren<Engine::Canvas>(includeInactive);
    }
    if (sort) {
        SortCanvases(canvasList);
    }
    GetRenderOrderObj(go, includeInactive, sort, list);
}

// Takes the higher of the top canvas order and the top part order. Canvases at -5 and -3 with no
// parts give max(-3, -1) = -1; add a part at -4 and the result is max(-3, -4) = -3.
int StaticToolRenderOrder::GetTargetMaxPanelDepth(Engine::SceneObject* go, bool includeInactive) {
    if (go == nullptr) {
        return -1;
    }
    // Each side is -1 without members, else its highest order (which may itself be below -1).
    std::optional<int> canvasDepth;
    for (Engine::Canvas* canvas : go->GetComponentsInChildren<Engine::Canvas>(includeInactive)) {
        // The first canvas seeds the maximum with its own order, so a set of purely negative
        // orders is not lifted to some starting value.
        canvasDepth =
            std::max(canvasDepth.value_or(canvas->GetSortingOrderValue()), canvas->GetSortingOrderValue());
    }
    std::optional<int> partDepth;
    for (IRenderOrder* part : go->GetComponentsInChildren<IRenderOrder>(includeInactive)) {
        int order = part->sortingOrder();
        partDepth = std::max(partDepth.value_or(order), order);
    }
    return std::max(canvasDepth.value_or(-1), partDepth.value_or(-1));
}

// Returns the existing backdrop when there is one, leaving its colour as it is and isNew false;
// the colour and transparent arguments count only on creation.
Engine::SceneObject* StaticToolRenderOrder::AddBgColliderToTarget(Engine::SceneObject* target,
                                                                  bool transparent, bool& isNew,
                                                                  Engine::Color color) {
    isNew = false;
    if (target == nullptr) {
        return nullptr;
    }
    if (Engine::Transform* found = FindDeepChild(target, kWindowBgName)) {
        return found->GetSceneObject();
    }
    // The host is the canvas with the lowest sorting order, inactive ones included; a target with
    // no canvas at or below it hosts the backdrop itself.
    Engine::SceneObject* host = GetPanelDepthMaxMin(target, false, true);
    if (host == nullptr) {
        host = target;
    }
    Engine::SceneObject* mask = Engine::SceneObject::CreateWith<Engine::RectTransform>(kWindowBgName, host);
    AddChildToTarget(host->GetTransform(), mask->GetTransform(), true, true);
    // Puts the backdrop ahead of the host's other children in sibling order.
    mask->SetAsFirstSibling();
    auto* image = mask->AddComponent<Engine::Image>();
    // The transparent form still gets an image, only with alpha 0.
    image->SetColor(transparent ? Engine::Color{0.0f, 0.0f, 0.0f, 0.0f} : color);
    // Stretching follows the parenting, since the rect is fitted to its parent. The cast relies on
    // the object having been created with a RectTransform.
    FillInCanvas(static_cast<Engine::RectTransform*>(mask->GetTransform()));
    isNew = true;
    return mask;
}

// Checks the object's children first, then searches each child's subtree in turn; the object's own
// name is not tested. With several matches, a deep one under the first child wins over a shallower
// one under the second: A/A1/X is found before B/X.
Engine::Transform* StaticToolRenderOrder::FindDeepChild(Engine::SceneObject* go,
                                                        const std::string& childName) {
    if (go == nullptr || childName.empty()) {
        return nullptr;
    }
    if (Engine::SceneObject* direct = go->FindChild(childName)) {
        return direct->GetTransform();
    }
    for (std::size_t i = 0; i < go->GetChildCount(); ++i) {
        if (Engine::Transform* found = FindDeepChild(go->GetChild(i), childName)) {
            return found;
        }
    }
    return nullptr;
}

// On equal orders the lowest is the first collected and the highest the last collected. With
// orders 0, 5, 5 takeHighest picks the second 5. Null when there are no canvases, which includes a
// null object.
Engine::SceneObject* StaticToolRenderOrder::GetPanelDepthMaxMin(Engine::SceneObject* go, bool takeHighest,
                                                                bool includeInactive) {
    auto canvases = ClassPool_List<Engine::Canvas*>::Pop();
    GetSortedPanel(go, includeInactive, *canvases);
    Engine::SceneObject* result = nullptr;
    if (!canvases->empty()) {
        result = (takeHighest ? canvases->back() : canvases->front())->GetSceneObject();
    }
    // The result was read beforehand, because the list must not be used once it is back in the
    // pool.
    ClassPool_List<Engine::Canvas*>::Push(std::move(canvases));
    return result;
}

void StaticToolRenderOrder::GetSortedPanel(Engine::SceneObject* go, bool includeInactive,
                                           std::vector<Engine::Canvas*>& list) {
    list.clear();
    if (go == nullptr) {
        return;
    }
    list = go->GetComponentsInChildren<Engine::Canvas>(includeInactive);
    SortCanvases(list);
}

void StaticToolRenderOrder::FillInCanvas(Engine::RectTransform* rect) {
    if (rect == nullptr) {
        return;
    }
    // Anchors (0, 0) to (1, 1) with zero size delta and position: every offset is zero.
    rect->StretchToParent();
}

}  // namespace KavoFramWork
