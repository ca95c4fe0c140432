/*
 * Goes down a canvas's tree depth first and hands each enabled graphic to a visitor, with the
 * state gathered from the groups and masks above it. Walk seeds that state from the groups over
 * the canvas, and Visit recurses with it. The state is passed by value, so what one branch adds
 * never reaches its siblings.
 */
#include "engine/ui/CanvasWalker.h"

#include <algorithm>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// No clip means unbounded, so the first mask's rect is taken whole.
std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& rect) {
    if (!clip) {
        return rect;
    }
    float x0 = std::max(clip->XMin(), rect.XMin());
    float y0 = std::max(clip->YMin(), rect.YMin());
    // Rects that do not overlap give an empty rect at x0 rather than a negative width: 0..10
    // against 20..30 gives 20..20.
    float x1 = std::max(x0, std::min(clip->XMax(), rect.XMax()));
    float y1 = std::max(y0, std::min(clip->YMax(), rect.YMax()));
    return Rect::MinMax(x0, y0, x1, y1);
}

template <class T>
T* Enabled(const SceneObject& object) {
    T* component = object.GetComponent<T>();
    return component != nullptr && component->IsActiveAndEnabled() ? component : nullptr;
}

}  // namespace

Rect CanvasWalker::WorldBounds(const SceneObject& object) {
    auto* rect = ComponentCast::To<RectTransform>(object.GetTransform());
    if (rect == nullptr) {
        return {};
    }
    // A rotated rect has no fixed lowest corner, so all four are compared.
    std::array<Vector3, 4> corners = rect->GetWorldCorners();
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

void CanvasWalker::Walk(Canvas& canvas, const Visitor& visit, const MaskVisitor& masks) {
    SceneObject* root = canvas.GetSceneObject();
    CanvasWalkState state;
    // Only groups above the root are read here; Visit applies the root's own, which would
    // otherwise count twice.
    if (SceneObject* parent = root->GetParent()) {
        state.alpha = CanvasGroup::GetGroupAlpha(*parent);
        state.blocksRaycasts = CanvasGroup::BlocksRaycasts(*parent);
        state.interactable = CanvasGroup::IsInteractable(*parent);
    }
    Visit(*root, canvas, state, Visitors{visit, masks});
}

void CanvasWalker::Visit(SceneObject& object, const Canvas& canvas, CanvasWalkState state,
                         const Visitors& visit) {
    if (!object.GetActiveInHierarchy()) {
        return;
    }
    // The walked canvas is let through, or the walk would end at its own root. A disabled nested
    // canvas does not stop the walk either.
    if (Canvas* nested = Enabled<Canvas>(object);
        nested != nullptr && nested != &canvas && nested->DrawsAlone()) {
        return;
    }
    if (CanvasGroup* group = Enabled<CanvasGroup>(object)) {
        // The inherited values are reset before this group's own are applied, so its own settings
        // still count.
        if (group->GetIgnoreParentGroups()) {
            state.alpha = 1.0f;
            state.blocksRaycasts = true;
            state.interactable = true;
        }
        state.alpha *= group->GetAlpha();
        state.blocksRaycasts = state.blocksRaycasts && group->GetBlocksRaycasts();
        state.interactable = state.interactable && group->GetInteractable();
    }
    Mask* mask = Enabled<Mask>(object);
    Graphic* graphic = Enabled<Graphic>(object);
    if (graphic != nullptr) {
        // Hidden is set on a copy because it concerns this graphic alone, not the children.
        CanvasWalkState own = state;
        own.hidden = mask != nullptr && !mask->GetShowMaskGraphic();
        visit.graphics(*graphic, own);
    }
    // Without a mask visitor the depth stays as it was, but the mask still clips its children to
    // its rect.
    bool imageMask = mask != nullptr && graphic != nullptr && visit.masks;
    CanvasWalkState inside = state;
    if (imageMask) {
        ++inside.maskDepth;
        visit.masks(*graphic, inside, true);
    }
    CanvasWalkState children = inside;
    if (mask != nullptr || Enabled<RectMask2D>(object) != nullptr) {
        // Only the children get the narrowed clip; the mask's own graphic and both mask visits
        // keep the outer one.
        children.clip = Intersect(state.clip, WorldBounds(object));
    }
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        Visit(*object.GetChild(i), canvas, children, visit);
    }
    if (imageMask && graphic->GetSceneObject() != nullptr) {
        visit.masks(*graphic, inside, false);
    }
}

}  // namespace Engine
