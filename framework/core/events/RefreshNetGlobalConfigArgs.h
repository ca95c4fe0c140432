#pragma once

namespace KestinGame {

// An event record without fields.
struct RefreshNetGlobalConfigArgs {};

}  // namespace KestinGame
