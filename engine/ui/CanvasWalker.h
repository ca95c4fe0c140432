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
    // The number of image masks (a Mask with a graphic) above.
    int maskDepth = 0;
};

// Walks a canvas's tree in draw order (parents before children, children in sibling order),
// leaving out inactive objects and nested canvases that draw alone, and tracks the groups and
// masks on the way.
class CanvasWalker {
public:
    using Visitor = std::function<void(Graphic&, const CanvasWalkState&)>;
    // Called with an image mask's graphic before its children (entering true) and after them; the
    // state is the one inside the mask, its clip the one around it.
    using MaskVisitor = std::function<void(Graphic&, const CanvasWalkState&, bool entering)>;

    // Visits every enabled graphic that the canvas draws, and every image mask on the way.
    static void Walk(Canvas& canvas, const Visitor& visit, const MaskVisitor& masks = {});
    // The axis-aligned world bounds of an object's rect (x and y).
    static Rect WorldBounds(const SceneObject& object);

private:
    struct Visitors {
        const Visitor& graphics;
        const MaskVisitor& masks;
    };
    static void Visit(SceneObject& object, const Canvas& canvas, CanvasWalkState state,
                      const Visitors& visit);
};

}  // namespace Engine
