#include "engine/ui/UIModule.h"

#include "engine/ui/UITemplateTypes.h"

namespace Engine {

void RegisterUIModule() {
    UITemplateTypes::Register();
}

}  // namespace Engine
