#pragma once

#include <nlohmann/json.hpp>

#include "engine/assets/CloneContext.h"
#include "engine/assets/TemplateContext.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

// The render components that templates can hold, with their settings (every key optional):
//   SpriteRenderer: "sprite" (resource path of an image, or {"atlas": path, "name": sprite}),
//     "drawMode" ("simple" | "sliced"), "size" [w, h], plus the renderer keys;
//   MeshRenderer: the renderer keys and "texture" (resource path), drawn with the mesh of the
//     node's MeshFilter (which has no settings: meshes are made in code);
//   renderer keys: "color" [r, g, b(, a)], "sortingLayer", "sortingOrder", "shader" (a shader
//     name; the renderer gets a material of its own);
//   Camera: "orthographicSize", "nearClipPlane", "farClipPlane", "backgroundColor",
//     "clearFlags" ("solidColor" | "depth" | "nothing"), "cullingMask" (a bit mask, or a list of
//     layer numbers 0..31), "depth".
class RenderTemplateTypes {
public:
    // Registers the four component types with TemplateRegistry (again replaces them).
    static void Register();
    // A sprite setting: a resource path of an image, or {"atlas": path, "name": sprite}; null
    // (the build failed) when it names nothing.
    static Sprite* LoadSprite(const nlohmann::json& value, TemplateContext& context);

private:
    static bool LoadRenderer(Renderer& renderer, const nlohmann::json& settings, TemplateContext& context,
                             Texture* texture);
    static void CloneRenderer(const Renderer& source, Renderer& copy);
    static bool LoadSpriteRenderer(SpriteRenderer& renderer, const nlohmann::json& settings,
                                   TemplateContext& context);
    static bool LoadMeshRenderer(MeshRenderer& renderer, const nlohmann::json& settings,
                                 TemplateContext& context);
    static bool LoadCamera(Camera& camera, const nlohmann::json& settings, TemplateContext& context);
    static bool ReadCullingMask(const nlohmann::json& value, int& mask);
    static void CloneCamera(const Camera& source, Camera& copy, CloneContext& context);
};

}  // namespace Engine
