#pragma once

namespace KestinGame {

// How a finished purchase was paid.
enum class PayType : int {
    Unknown = 0,
    Normal = 1,
    Sub = 2,
};

}  // namespace KestinGame
