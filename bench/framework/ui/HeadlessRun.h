#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Settings.h"
#include "engine/time/Clock.h"

namespace BenchSupport {

// A headless 1080 x 1920 run on a virtual clock, with its data folder under the folder.
inline std::unique_ptr<Engine::Runtime> MakeHeadlessRun(const std::filesystem::path& folder) {
    Engine::Settings settings;
    settings.Set("data-dir", (folder / "data").string());
    auto platform = std::make_unique<Engine::HeadlessPlatform>();
    platform->SetWindowSize(1080, 1920);
    return std::make_unique<Engine::Runtime>(settings, std::make_unique<Engine::VirtualClock>(),
                                             std::move(platform));
}

}  // namespace BenchSupport
