#pragma once

namespace Engine {

// The UI module's registrar: its template types (the host calls it through EngineModules).
void RegisterUIModule();

}  // namespace Engine
