#include "framework/ui/UIFrameworkModule.h"

#include "framework/ui/ControlTemplateTypes.h"
#include "framework/ui/EffectTemplateTypes.h"
#include "framework/ui/UIFrameworkTemplateTypes.h"

namespace KavoFramWork {

void RegisterUIFrameworkModule() {
    UIFrameworkTemplateTypes::Register();
    ControlTemplateTypes::Register();
    EffectTemplateTypes::Register();
}

}  // namespace KavoFramWork
