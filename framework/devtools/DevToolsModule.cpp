/*
 * Ties the demo row's type name to its class, so list templates can refer to it by name.
 */
#include "framework/devtools/DevToolsModule.h"

#include "framework/devtools/VScrollRectDemoWindowItem.h"
#include "framework/ui/ListTemplateTypes.h"

namespace KavoFramWork {

void RegisterDevToolsModule() {
    ListTemplateTypes::RegisterRow<VScrollRectDemoWindowItem>("VScrollRectDemoWindowItem");
}

}  // namespace KavoFramWork
