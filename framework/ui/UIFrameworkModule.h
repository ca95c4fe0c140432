#pragma once

namespace KavoFramWork {

// The UI framework's registrar: the template types of its components (UI camera, canvas adaptor,
// render-order parts, controls, texts and effects). Registering again replaces them; the window
// manager calls it before it loads the UI root.
void RegisterUIFrameworkModule();

}  // namespace KavoFramWork
