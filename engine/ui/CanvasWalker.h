#pragma once

#include <functional>
#include <optional>

#include "engine/math/Rect.h"

namespace Engine {

class Canvas;
class Graphic;
class SceneObject;

// What holds for a graphic where the walk meets it.
struct CanvasWalkState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    // A mask's graphic that takes events but is not drawn.
    bool hidden = false;
    // The clip rectangle in world x and y of the masks above, if any.
    std::optional<Rect> clip;
};

// Walks a canvas's tree in draw order (parents before children, children in sibling order),
// leaving out inactive objects and nested canvases that draw alone, and tracks the groups and
// masks on the way.
class CanvasWalker {
public:
    using Visitor = std::function<void(Graphic&, const CanvasWalkState&)>;

    // Visits every enabled graphic that the canvas draws.
    static void Walk(Canvas& canvas, const Visitor& visit);
    // The axis-aligned world bounds of an object's rect (x and y).
    static Rect WorldBounds(const SceneObject& object);

private:
    static void Visit(SceneObject& object, const Canvas& canvas, CanvasWalkState state, const Visitor& visit);
};

}  // namespace Engine
