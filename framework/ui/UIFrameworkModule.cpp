#include "framework/ui/UIFrameworkModule.h"

#include "framework/ui/ListTemplateTypes.h"
#include "framework/ui/UIFrameworkTemplateTypes.h"

namespace KavoFramWork {

void RegisterUIFrameworkModule() {
    UIFrameworkTemplateTypes::Register();
    ListTemplateTypes::Register();
}

}  // namespace KavoFramWork
