#pragma once

namespace PelkoParade::UI {

// Registers the template components of the flow and dialog screens.
void RegisterFlowModule();

}  // namespace PelkoParade::UI
