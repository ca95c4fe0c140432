#pragma once

namespace KestinGame {

// An event record without fields.
struct DataInitFinishArgs {};

}  // namespace KestinGame
