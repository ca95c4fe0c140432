#pragma once

namespace KestinGame {

// An event record without fields.
struct UpdateNetTimeArgs {};

}  // namespace KestinGame
