/*
 * Answers what the canvas groups around an object add up to, by climbing from the object to the
 * root. The three static queries share ForGroups for the climb and differ only in what their
 * visitor gathers and when it stops.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace Engine {

namespace {

// Visits the enabled groups from the object up, until one ignores its parents; stops when the
// visitor returns false.
template <class F>
void ForGroups(const SceneObject& object, F visit) {
    // The climb starts at the object itself, so its own groups count too.
    for (const SceneObject* at = &object; at != nullptr; at = at->GetParent()) {
        std::vector<CanvasGroup*> groups;
        at->GetComponents(groups);
        bool stop = false;
        for (CanvasGroup* group : groups) {
            if (!group->IsActiveAndEnabled()) {
                continue;
            }
            if (!visit(*group)) {
                return;
            }
            // The flag only ends the climb after this object, so the other groups on the same
            // object still count.
            stop = stop || group->GetIgnoreParentGroups();
        }
        if (stop) {
            return;
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    m_Alpha = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::GetGroupAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    ForGroups(object, [&](CanvasGroup& group) {
        alpha *= group.GetAlpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::IsInteractable(const SceneObject& object) {
    bool result = true;
    // The first group that says no ends the climb; with no enabled group the answer stays true.
    ForGroups(object, [&](CanvasGroup& group) {
        result = group.GetInteractable();
        return result;
    });
    return result;
}

bool CanvasGroup::BlocksRaycasts(const SceneObject& object) {
    bool result = true;
    ForGroups(object, [&](CanvasGroup& group) {
        result = group.GetBlocksRaycasts();
        return result;
    });
    return result;
}

}  // namespace Engine
