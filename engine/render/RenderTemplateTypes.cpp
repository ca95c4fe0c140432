/*
 * Lets templates load and clone sprite renderers, mesh filters, mesh renderers and cameras.
 * Register gives the registry a clone function for each type and a load function for those with
 * settings; the two renderer loaders read their own keys and then call LoadRenderer for the shared
 * ones. Loaders start from the component's current values, so a missing key keeps its value, and
 * they return false when a setting is refused or an asset isn't found. A setting added to a loader
 * also needs a line in the matching clone function, or copies lose it.
 */
#include "engine/render/RenderTemplateTypes.h"

#include "engine/assets/TemplateFields.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TemplateSettings.h"

namespace Engine {

namespace {

// One of the named values of an enumeration; a missing key keeps `out`.
bool ReadEnum(const nlohmann::json& settings, const char* key,
              std::initializer_list<std::pair<const char*, int>> names, int& out) {
    if (!settings.contains(key)) {
        return true;
    }
    for (const auto& [name, value] : names) {
        // Compares as JSON strings, so names are case-sensitive and a number matches none of them:
        // "Sliced" or 1 is refused for drawMode.
        if (settings[key] == name) {
            out = value;
            return true;
        }
    }
    return TemplateFields::Refuse(key);
}

}  // namespace

void RenderTemplateTypes::Register() {
    TemplateRegistry::RegisterComponent<SpriteRenderer>(
        "SpriteRenderer", LoadSpriteRenderer,
        [](const SpriteRenderer& source, SpriteRenderer& copy, CloneContext&) {
            CloneRenderer(source, copy);
            copy.SetSprite(source.GetSprite());
            copy.SetDrawMode(source.GetDrawMode());
            copy.SetSize(source.GetSize());
        });
    TemplateRegistry::RegisterComponent<MeshFilter>(
        "MeshFilter", {},
        [](const MeshFilter& source, MeshFilter& copy, CloneContext&) { copy.SetMesh(source.GetMesh()); });
    TemplateRegistry::RegisterComponent<MeshRenderer>(
        "MeshRenderer", LoadMeshRenderer,
        [](const MeshRenderer& source, MeshRenderer& copy, CloneContext&) { CloneRenderer(source, copy); });
    TemplateRegistry::RegisterComponent<Camera>("Camera", LoadCamera, CloneCamera);
}

bool RenderTemplateTypes::LoadRenderer(Renderer& renderer, const nlohmann::json& settings,
                                       TemplateContext& context, Texture* texture) {
    Color color = renderer.GetColor();
    std::string layer = renderer.GetSortingLayerName();
    int order = renderer.GetSortingOrder();
    std::string shader;
    // The chain stops at the first refused key, before any setter has run, so the renderer keeps
    // its old colour, layer and order.
    if (!TemplateSettings::ReadValue(settings, "color", color) ||
        !TemplateSettings::Read(settings, "sortingLayer", layer) ||
        !TemplateSettings::Read(settings, "sortingOrder", order) ||
        !TemplateSettings::Read(settings, "shader", shader)) {
        return false;
    }
    renderer.SetColor(color);
    renderer.SetSortingLayerName(layer);
    renderer.SetSortingOrder(order);
    // A material is made only when a shader or a texture calls for one; otherwise the renderer
    // keeps what it has. A texture alone gets the plain shader, since it needs a material to sit
    // in.
    if (!shader.empty() || texture != nullptr) {
        Material* material = shader.empty() ? Material::Create(Shader::GetPlain()) : Material::Create(shader);
        if (material == nullptr) {
            context.Fail("unknown shader '" + shader + "'");
            return false;
        }
        if (texture != nullptr) {
            // The name of the main texture property comes from the shader's own description, so
            // this works for shaders that name it differently.
            material->SetTexture(material->GetShader().GetDesc().mainTexture, texture);
        }
        renderer.SetMaterial(material);
    }
    return true;
}

void RenderTemplateTypes::CloneRenderer(const Renderer& source, Renderer& copy) {
    copy.SetColor(source.GetColor());
    copy.SetSortingLayerName(source.GetSortingLayerName());
    copy.SetSortingOrder(source.GetSortingOrder());
    copy.SetMaterial(source.GetMaterial());
}

bool RenderTemplateTypes::LoadSpriteRenderer(SpriteRenderer& renderer, const nlohmann::json& settings,
                                             TemplateContext& context) {
    // ReadEnum works on int, so the mode is cast both ways.
    int mode = static_cast<int>(renderer.GetDrawMode());
    Vector2 size = renderer.GetSize();
    if (!ReadEnum(settings, "drawMode",
                  {{"simple", static_cast<int>(SpriteDrawMode::Simple)},
                   {"sliced", static_cast<int>(SpriteDrawMode::Sliced)}},
                  mode) ||
        !TemplateSettings::ReadValue(settings, "size", size)) {
        return false;
    }
    renderer.SetDrawMode(static_cast<SpriteDrawMode>(mode));
    renderer.SetSize(size);
    if (settings.contains("sprite")) {
        Sprite* sprite = LoadSprite(settings["sprite"], context);
        // A null result is an error only when the setting names something; an explicit null may
        // take the sprite away, while a missing key leaves it alone.
        if (sprite == nullptr && !settings["sprite"].is_null()) {
            return false;
        }
        renderer.SetSprite(sprite);
    }
    // No texture is passed, because RenderContext draws a sprite with the sprite's own.
    return LoadRenderer(renderer, settings, context, nullptr);
}

Sprite* RenderTemplateTypes::LoadSprite(const nlohmann::json& value, TemplateContext& context) {
    if (!value.is_object()) {
        return context.LoadAsset<Sprite>(value);
    }
    // The name's type is checked here because get<std::string> below throws on anything but a
    // string.
    if (!value.contains("atlas") || !value.contains("name") || !value["name"].is_string()) {
        context.Fail("an atlas sprite is {\"atlas\": path, \"name\": sprite name}");
        return nullptr;
    }
    const SpriteAtlas* atlas = context.LoadAsset<SpriteAtlas>(value["atlas"]);
    if (atlas == nullptr) {
        return nullptr;
    }
    Sprite* sprite = atlas->GetSprite(value["name"].get<std::string>());
    if (sprite == nullptr) {
        context.Fail("atlas '" + atlas->GetName() + "' has no sprite '" + value["name"].get<std::string>() +
                     "'");
    }
    return sprite;
}

bool RenderTemplateTypes::LoadMeshRenderer(MeshRenderer& renderer, const nlohmann::json& settings,
                                           TemplateContext& context) {
    Texture* texture = nullptr;
    // A null texture counts as none, so it isn't an error and calls for no material by itself.
    if (settings.contains("texture") && !settings["texture"].is_null()) {
        texture = context.LoadAsset<Texture2D>(settings["texture"]);
        if (texture == nullptr) {
            return false;
        }
    }
    return LoadRenderer(renderer, settings, context, texture);
}

bool RenderTemplateTypes::LoadCamera(Camera& camera, const nlohmann::json& settings, TemplateContext&) {
    float size = camera.GetOrthographicSize();
    float nearPlane = camera.GetNearClipPlane();
    float farPlane = camera.GetFarClipPlane();
    float depth = camera.GetDepth();
    Color background = camera.GetBackgroundColor();
    int flags = static_cast<int>(camera.GetClearFlags());
    int mask = camera.GetCullingMask();
    // The reads stop at the first refused key. The last term passes when cullingMask is absent or
    // readable; otherwise Refuse runs for it.
    bool read = TemplateSettings::Read(settings, "orthographicSize", size) &&
                TemplateSettings::Read(settings, "nearClipPlane", nearPlane) &&
                TemplateSettings::Read(settings, "farClipPlane", farPlane) &&
                TemplateSettings::Read(settings, "depth", depth) &&
                TemplateSettings::ReadValue(settings, "backgroundColor", background) &&
                ReadEnum(settings, "clearFlags",
                         {{"solidColor", static_cast<int>(CameraClearFlags::SolidColor)},
                          {"depth", static_cast<int>(CameraClearFlags::Depth)},
                          {"nothing", static_cast<int>(CameraClearFlags::Nothing)}},
                         flags) &&
                (!settings.contains("cullingMask") || ReadCullingMask(settings["cullingMask"], mask) ||
                 TemplateFields::Refuse("cullingMask"));
    // An orthographic view needs a positive extent, so zero or less is turned down before any
    // setter runs.
    if (!read || size <= 0.0f) {
        return false;
    }
    camera.SetOrthographicSize(size);
    camera.SetNearClipPlane(nearPlane);
    camera.SetFarClipPlane(farPlane);
    camera.SetDepth(depth);
    camera.SetBackgroundColor(background);
    camera.SetClearFlags(static_cast<CameraClearFlags>(flags));
    camera.SetCullingMask(mask);
    return true;
}

bool RenderTemplateTypes::ReadCullingMask(const nlohmann::json& value, int& mask) {
    // An integer is taken bit for bit, so -1 selects all 32 layers.
    if (value.is_number_integer()) {
        mask = value.get<int>();
        return true;
    }
    if (!value.is_array()) {
        return false;
    }
    unsigned bits = 0;
    for (const nlohmann::json& entry : value) {
        // An entry that isn't an integer becomes -1, so the range check below refuses it too.
        int layer = entry.is_number_integer() ? entry.get<int>() : -1;
        if (layer < 0 || layer >= 32) {
            return false;
        }
        // The list [0, 5] gives 1 | 32 = 33, and an empty list gives 0, no layer at all. The shift
        // is unsigned so that layer 31 fits the type.
        bits |= 1u << layer;
    }
    // Written only once the whole list has passed, so a refused list leaves the mask as it was.
    mask = static_cast<int>(bits);
    return true;
}

void RenderTemplateTypes::CloneCamera(const Camera& source, Camera& copy, CloneContext&) {
    copy.SetOrthographicSize(source.GetOrthographicSize());
    copy.SetNearClipPlane(source.GetNearClipPlane());
    copy.SetFarClipPlane(source.GetFarClipPlane());
    copy.SetDepth(source.GetDepth());
    copy.SetBackgroundColor(source.GetBackgroundColor());
    copy.SetClearFlags(source.GetClearFlags());
    copy.SetCullingMask(source.GetCullingMask());
    // No template key sets this one, so a clone gets it only from its source camera.
    copy.SetTargetTexture(source.GetTargetTexture());
}

}  // namespace Engine
