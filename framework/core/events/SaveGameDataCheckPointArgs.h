#pragma once

namespace KestinGame {

// An event record without fields.
struct SaveGameDataCheckPointArgs {};

}  // namespace KestinGame
