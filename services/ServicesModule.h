#pragma once

namespace KestinGame {

// Registers the services' template components (the game view's banner listener).
void RegisterServicesModule();

}  // namespace KestinGame
