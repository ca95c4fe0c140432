#pragma once

namespace Engine {

class Camera;
class RenderContext;

// Something that draws into a camera's target in a sorting slot: the sprite and mesh renderers,
// and whatever a module adds (UI canvases). Register it with RenderPipeline::AddDrawable.
class ICameraDrawable {
public:
    virtual ~ICameraDrawable() = default;

    // True when it belongs in this camera's picture now (enabled, on a culled layer, ...).
    virtual bool IsSeenBy(const Camera& camera) const = 0;
    // Its sorting layer's place in the order (SortingLayer), back to front.
    virtual int GetSortingLayerValue() const = 0;
    // Its order inside the sorting layer, lower first.
    virtual int GetSortingOrder() const = 0;
    // Called for every drawable of the camera's picture before the first of them draws: what it
    // adds to shared textures then (a font's glyphs) is uploaded once, not between draws.
    virtual void PrepareDraw() {}
    // Draws through the context, in world units of the camera.
    virtual void Draw(RenderContext& context) = 0;
};

}  // namespace Engine
