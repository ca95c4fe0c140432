#pragma once

namespace KestinGame {

// An event record without fields.
struct PicClassListChangedArgs {};

}  // namespace KestinGame
