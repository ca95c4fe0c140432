#include "engine/host/EngineModules.h"

#include <mutex>

namespace Engine {

namespace Detail {
// Defined by the file the build writes from the modules' registrars.
void CallModuleRegistrars();
}  // namespace Detail

void EngineModules::Register() {
    static std::once_flag once;
    std::call_once(once, Detail::CallModuleRegistrars);
}

}  // namespace Engine
