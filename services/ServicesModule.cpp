/*
 * Registers the game view's banner listener under its kComponentName. The listener takes nothing
 * from a template: its reader accepts whatever settings it is given without reading them, and its
 * clone step copies nothing.
 */
#include "services/ServicesModule.h"

#include "engine/assets/CloneContext.h"
#include "engine/assets/TemplateContext.h"
#include "engine/assets/TemplateRegistry.h"
#include "services/ads/SpecialJigsawGameViewWindowListener.h"

namespace KestinGame {

void RegisterServicesModule() {
    using Listener = PelkoParade::UI::SpecialJigsawGameViewWindowListener;
    Engine::TemplateRegistry::RegisterComponent<Listener>(
        Listener::kComponentName,
        [](Listener&, const nlohmann::json&, Engine::TemplateContext&) { return true; },
        [](const Listener&, Listener&, Engine::CloneContext&) {});
}

}  // namespace KestinGame
