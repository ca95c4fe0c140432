#pragma once

namespace PelkoParade::UI {

// Registers the template components of the unlock and difficulty windows.
void RegisterRoadModule();

}  // namespace PelkoParade::UI
