/*
 * Registers the font loader, then the template types of the UI.
 */
#include "engine/ui/UIModule.h"

#include "engine/ui/Font.h"
#include "engine/ui/UITemplateTypes.h"

namespace Engine {

void RegisterUIModule() {
    Font::RegisterLoader();
    UITemplateTypes::Register();
}

}  // namespace Engine
