#pragma once

namespace KestinGame {

// An event record without fields.
struct ProductInfoReceivedArgs {};

}  // namespace KestinGame
