#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/RenderModule.h"
#include "tests/engine/render/RenderFixture.h"

namespace MaskMakerTests {

// A headless run whose built-in resources are the build's own folder, where the asset tools
// write what they make.
class BuiltResources : public RenderTestSupport::RenderFixture {
protected:
    static void SetUpTestSuite() { Engine::RegisterRenderModule(); }

    BuiltResources() { GetRuntime().GetSettings().Set("resources-dir", PELKO_BUILT_RESOURCES); }

    // A JSON text resource, or null when it is missing or not JSON.
    static nlohmann::json LoadJson(const std::string& path) {
        const Engine::TextAsset* text = Engine::Resources::Load<Engine::TextAsset>(path);
        return text != nullptr ? nlohmann::json::parse(text->GetText(), nullptr, false) : nlohmann::json();
    }
};

}  // namespace MaskMakerTests
