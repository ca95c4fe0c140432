#include "framework/ui/UIFrameworkModule.h"

#include "framework/ui/UIFrameworkTemplateTypes.h"

namespace KavoFramWork {

void RegisterUIFrameworkModule() {
    UIFrameworkTemplateTypes::Register();
}

}  // namespace KavoFramWork
