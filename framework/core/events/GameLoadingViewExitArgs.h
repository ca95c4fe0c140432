#pragma once

namespace KestinGame {

// An event record without fields.
struct GameLoadingViewExitArgs {};

}  // namespace KestinGame
