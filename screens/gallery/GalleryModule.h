#pragma once

namespace PelkoParade::UI {

// Registers the template components of the gallery screens.
void RegisterGalleryModule();

}  // namespace PelkoParade::UI
