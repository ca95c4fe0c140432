#pragma once

namespace KestinGame {

// An event record without fields.
struct DataInitStartArgs {};

}  // namespace KestinGame
