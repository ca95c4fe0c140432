#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class RectTransform;
class SceneObject;

// Layout passes of the running engine: a changed rect marks the outermost layout controller above
// it, and the marked roots are rebuilt before the UI draws (or at once on request).
class LayoutRebuilder {
public:
    // Marks the layout that controls the rect (if any) for the next rebuild.
    static void MarkForRebuild(RectTransform& rect);
    // Rebuilds every marked layout now.
    static void RebuildDirty();
    // Rebuilds the layout rooted at the rect now (its own controllers and the groups below).
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // True while a layout pass runs.
    static bool IsRebuilding();

private:
    static void Calculate(SceneObject& object, bool horizontal);
    static void Control(SceneObject& object, bool horizontal);
};

}  // namespace Engine
