#pragma once

namespace Engine {

// The registrars of the engine's modules (their asset loaders and template component types),
// gathered by the build from the modules that take part (PELKO_ASSET_REGISTRARS).
class EngineModules {
public:
    // Calls every module's registrar, once per process; later calls do nothing.
    static void Register();
};

}  // namespace Engine
