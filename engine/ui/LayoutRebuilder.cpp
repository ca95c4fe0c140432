/*
 * Brings layouts up to date in two stages: a changed rect climbs to the outermost object that lays
 * it out, and that root waits in UISystem until RebuildDirty takes the queue. A rebuild walks the
 * root's tree four times, calculate then control for widths and the same again for heights. One
 * file-wide flag covers the whole rebuild, so marks and nested rebuilds requested meanwhile are
 * dropped.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine {

namespace {

// The object's components of class T that are switched on (those that are not behaviours always are).
template <class T>
std::vector<T*> EnabledOf(const SceneObject& object) {
    std::vector<T*> all;
    object.GetComponents(all);
    std::erase_if(all, [](T* item) {
        auto* behaviour = ComponentCast::To<Behaviour>(item);
        return behaviour != nullptr && !behaviour->IsActiveAndEnabled();
    });
    return all;
}

bool HasGroup(const SceneObject& object) {
    for (ILayoutController* controller : EnabledOf<ILayoutController>(object)) {
        if (controller->ControlsChildren()) {
            return true;
        }
    }
    return false;
}

bool g_Rebuilding = false;

}  // namespace

bool LayoutRebuilder::IsRebuilding() {
    return g_Rebuilding;
}

void LayoutRebuilder::MarkForRebuild(RectTransform& rect) {
    // Size changes made by running controllers come back here through RectTransform, and queueing
    // them would dirty the layout that is just being rebuilt.
    if (g_Rebuilding) {
        return;
    }
    SceneObject* object = rect.GetSceneObject();
    if (object == nullptr || !object->GetActiveInHierarchy()) {
        return;
    }
    // The rect's own object qualifies with an enabled controller of either kind, while a parent
    // needs one that controls children. The climb ends at the first parent without one: nested
    // groups mark the outer group, but a plain object between them leaves the inner one as root.
    SceneObject* root = EnabledOf<ILayoutController>(*object).empty() ? nullptr : object;
    for (SceneObject* parent = object->GetParent(); parent != nullptr && HasGroup(*parent);
         parent = parent->GetParent()) {
        root = parent;
    }
    if (root != nullptr) {
        UISystem::Get().MarkLayoutRoot(root);
    }
}

void LayoutRebuilder::Calculate(SceneObject& object, bool horizontal) {
    if (!object.GetActiveInHierarchy() ||
        ComponentCast::To<RectTransform>(object.GetTransform()) == nullptr) {
        return;
    }
    // Children go first so that a group's own inputs can be computed from theirs.
    if (HasGroup(object)) {
        for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
            Calculate(*object.GetChild(i), horizontal);
        }
    }
    for (ILayoutElement* element : EnabledOf<ILayoutElement>(object)) {
        if (horizontal) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
}

void LayoutRebuilder::Control(SceneObject& object, bool horizontal) {
    if (!object.GetActiveInHierarchy() ||
        ComponentCast::To<RectTransform>(object.GetTransform()) == nullptr) {
        return;
    }
    std::vector<ILayoutController*> controllers = EnabledOf<ILayoutController>(object);
    // Controllers of the object's own size go before those that place its children.
    for (int pass = 0; pass < 2; ++pass) {
        for (ILayoutController* controller : controllers) {
            if (controller->ControlsChildren() == (pass == 1)) {
                horizontal ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical();
            }
        }
    }
    // Children follow the object's own controllers, which may just have set the sizes that the
    // children's controllers work from.
    if (HasGroup(object)) {
        for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
            Control(*object.GetChild(i), horizontal);
        }
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    SceneObject* object = rect.GetSceneObject();
    if (object == nullptr || g_Rebuilding) {
        return;
    }
    g_Rebuilding = true;
    Calculate(*object, true);
    Control(*object, true);
    // Heights are calculated only after widths are applied, so an element whose height depends on
    // its width sees the new one.
    Calculate(*object, false);
    Control(*object, false);
    g_Rebuilding = false;
}

void LayoutRebuilder::RebuildDirty() {
    std::vector<Ref<SceneObject>> roots = UISystem::Get().TakeLayoutRoots();
    for (Ref<SceneObject>& root : roots) {
        // A root may have gone or been switched off between being marked and being taken.
        if (root && root->GetActiveInHierarchy()) {
            if (auto* rect = ComponentCast::To<RectTransform>(root->GetTransform())) {
                ForceRebuildLayoutImmediate(*rect);
            }
        }
    }
}

}  // namespace Engine
