#pragma once

namespace KestinGame {

// An event record without fields.
struct FeatureConfigChangedArgs {};

}  // namespace KestinGame
