#pragma once

namespace KestinGame {

// An event record without fields.
struct IosPurchaseRestoreArgs {};

}  // namespace KestinGame
