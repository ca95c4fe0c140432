/*
 * Turns the JSON settings of the board's template components into component fields. Register ties
 * each component type to a loader: plain values are read straight into the fields, references to
 * other objects go to the context with a callback that fills the field, and assets are loaded
 * through the context. A loader returns false to refuse its settings. The background controller
 * takes its list from a separate text asset, which ReadConfigs goes through entry by entry.
 */
#include "game/jigsaw/JigsawTemplateTypes.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateContext.h"
#include "engine/assets/TemplateFields.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/assets/TemplateValues.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/TemplateSettings.h"
#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/board/PelkoHandler.h"
#include "game/jigsaw/tile/PZPieceObject.h"
#include "game/jigsaw/view/PelkoBgCtrl.h"
#include "game/jigsaw/view/PelkoCamera.h"
#include "game/jigsaw/view/PelkoCameraBg.h"
#include "game/jigsaw/view/PelkoImageRenderCamera.h"

namespace KestinGame::Pelko {

using Engine::TemplateContext;
using Engine::TemplateSettings;
using nlohmann::json;

namespace {

// For components without settings: the loader accepts whatever JSON it is given and reads nothing
// from it.
template <class T>
void RegisterPlain(const char* name) {
    Engine::TemplateRegistry::RegisterComponent<T>(name,
                                                   [](T&, const json&, TemplateContext&) { return true; });
}

bool LoadBoard(PelkoBoardCtrl& board, const json& settings, TemplateContext& context) {
    // The reads are chained with &&, so the first one that fails stops the rest.
    bool read =
        TemplateSettings::Read(settings, "tileTextureSize", board.tileTextureSize) &&
        TemplateSettings::Read(settings, "tileTextureInnerSize", board.tileTextureInnerSize) &&
        TemplateSettings::Read(settings, "tileTextureInnerSize_64", board.tileTextureInnerSize_64) &&
        TemplateSettings::Read(settings, "tileTextureInnerSize_100", board.tileTextureInnerSize_100) &&
        TemplateSettings::Read(settings, "tileTextureInnerSize_144", board.tileTextureInnerSize_144) &&
        TemplateSettings::Read(settings, "tileTextureInnerSize_225", board.tileTextureInnerSize_225) &&
        TemplateSettings::Read(settings, "tileTextureInnerSize_400", board.tileTextureInnerSize_400) &&
        TemplateSettings::ReadValue(settings, "renderSize", board.renderSize) &&
        TemplateSettings::Read(settings, "biggestScaleRatio", board.biggestScaleRatio);
    // PelkoBoardCtrl divides by both sides of renderSize when it cuts the picture into tiles, so a
    // zero or negative side is refused here.
    if (!read || board.renderSize.x <= 0.0f || board.renderSize.y <= 0.0f) {
        return false;
    }
    // The callbacks below copy this Ref, so they do not depend on the parameters of this call
    // still being there when they run.
    Engine::Ref<PelkoBoardCtrl> held(&board);
    // The optional keys are tested first, because operator[] on a const json must not be used with
    // a missing key.
    if (settings.contains("tileHolder")) {
        context.ResolveObject(settings["tileHolder"], [held](Engine::SceneObject* object) {
            held->tileHolder = object->GetTransform();
        });
    }
    if (settings.contains("finishedImage")) {
        context.ResolveComponent<Engine::MeshRenderer>(
            settings["finishedImage"],
            [held](Engine::MeshRenderer* renderer) { held->finishedImage = renderer; });
    }
    // Renderers are appended as their references resolve, so skinList follows the order of the
    // callbacks.
    if (settings.contains("skinList") && settings["skinList"].is_array()) {
        for (const json& skin : settings["skinList"]) {
            context.ResolveComponent<Engine::SpriteRenderer>(
                skin, [held](Engine::SpriteRenderer* renderer) { held->skinList.emplace_back(renderer); });
        }
    }
    // A named template that does not load refuses the board. A missing key is accepted and leaves
    // tileTemplate as it was; CreateTileObj makes no tile without one.
    if (settings.contains("tileTemplate")) {
        board.tileTemplate = context.LoadAsset<Engine::Template>(settings["tileTemplate"]);
        return static_cast<bool>(board.tileTemplate);
    }
    return true;
}

bool LoadTile(PZPieceObject& tile, const json& settings, TemplateContext& context) {
    if (!settings.contains("root")) {
        return true;
    }
    Engine::Ref<PZPieceObject> held(&tile);
    // All four parts are taken from the one object that root names. Without that key the tile is
    // accepted and SetParts is not called here.
    context.ResolveObject(settings["root"], [held](Engine::SceneObject* root) {
        held->SetParts(root->GetComponent<Engine::MeshFilter>(), root->GetComponent<Engine::MeshRenderer>(),
                       root->GetComponent<Engine::BoxCollider>(), root->GetTransform());
    });
    return true;
}

bool LoadCamera(PelkoCamera& camera, const json& settings, TemplateContext&) {
    return TemplateSettings::Read(settings, "minSize", camera.minSize) &&
           TemplateSettings::Read(settings, "maxSize", camera.maxSize) &&
           TemplateSettings::Read(settings, "scaleSpeed", camera.scaleSpeed);
}

// The background list: each entry an object whose fields keep their defaults when missing.
bool ReadConfigs(const json& list, std::vector<UI::PelkoBgConfig>& configs) {
    using Engine::TemplateFields::Field;
    // A missing text asset arrives here as null and malformed JSON as a discarded value. Neither
    // is an array, so both are refused.
    if (!list.is_array()) {
        return Engine::TemplateFields::Refuse("configs");
    }
    for (const json& entry : list) {
        if (!entry.is_object()) {
            return Engine::TemplateFields::Refuse("configs");
        }
        // A fresh config for every entry, so a field that is left out falls back to its default
        // and not to the value of the entry before.
        UI::PelkoBgConfig config;
        const bool read =
            Field<int>(entry, "index", [&](int v) { config.index = v; }) &&
            Field<bool>(entry, "pureColor", [&](bool v) { config.pureColor = v; }) &&
            Field<std::string>(entry, "ColorStr", [&](std::string v) { config.ColorStr = std::move(v); }) &&
            Field<std::string>(entry, "TextureName",
                               [&](std::string v) { config.TextureName = std::move(v); }) &&
            Field<float>(entry, "ratio", [&](float v) { config.ratio = v; }) &&
            Field<std::string>(entry, "innerBgColorStr",
                               [&](std::string v) { config.innerBgColorStr = std::move(v); }) &&
            Field<float>(entry, "innerBgAlpha", [&](float v) { config.innerBgAlpha = v; }) &&
            Field<int>(entry, "SkinId", [&](int v) { config.SkinId = v; });
        if (!read) {
            return false;
        }
        configs.push_back(config);
    }
    return true;
}

bool LoadBgCtrl(UI::PelkoBgCtrl& background, const json& settings, TemplateContext& context) {
    Engine::Ref<UI::PelkoBgCtrl> held(&background);
    if (settings.contains("camera")) {
        context.ResolveComponent<Engine::Camera>(settings["camera"],
                                                 [held](Engine::Camera* camera) { held->_camera = camera; });
    }
    if (settings.contains("paper")) {
        context.ResolveComponent<Engine::MeshRenderer>(
            settings["paper"], [held](Engine::MeshRenderer* paper) { held->mr_paper = paper; });
    }
    if (settings.contains("innerBg")) {
        context.ResolveComponent<Engine::SpriteRenderer>(
            settings["innerBg"], [held](Engine::SpriteRenderer* inner) { held->spriteRender = inner; });
    }
    // The list is optional, but once the key is there the asset has to load and parse, or the
    // component is refused.
    if (!settings.contains("configs")) {
        return true;
    }
    const Engine::TextAsset* list = context.LoadAsset<Engine::TextAsset>(settings["configs"]);
    // The last argument turns parse exceptions off, so bad text ends in a refusal by ReadConfigs
    // and not in a throw.
    const json parsed = list != nullptr ? json::parse(list->GetText(), nullptr, false) : json();
    return ReadConfigs(parsed, background.configs);
}

}  // namespace

// A further component of the board's templates needs its own line here, with RegisterPlain when it
// has no settings to read.
void JigsawTemplateTypes::Register() {
    Engine::TemplateRegistry::RegisterComponent<UI::PelkoBgCtrl>("PelkoBgCtrl", LoadBgCtrl);
    Engine::TemplateRegistry::RegisterComponent<PelkoBoardCtrl>("PelkoBoardCtrl", LoadBoard);
    Engine::TemplateRegistry::RegisterComponent<PZPieceObject>("PZPieceObject", LoadTile);
    Engine::TemplateRegistry::RegisterComponent<PelkoCamera>("PelkoCamera", LoadCamera);
    RegisterPlain<PelkoHandler>("PelkoHandler");
    RegisterPlain<PelkoCameraBg>("PelkoCameraBg");
    RegisterPlain<PelkoImageRenderCamera>("PelkoImageRenderCamera");
}

}  // namespace KestinGame::Pelko
