#pragma once

namespace KestinGame::Pelko {

// A dropped tile or group linked to a loose neighbour.
struct TileIdleLinkedArgs {};

}  // namespace KestinGame::Pelko
