#pragma once

namespace KavoFramWork {

// Registers the template component types of the developer windows (the list demo's row).
void RegisterDevToolsModule();

}  // namespace KavoFramWork
