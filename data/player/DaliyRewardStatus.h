#pragma once

namespace PelkoParade::QD {

// Whether today's daily reward is open or was already shown.
enum class DaliyRewardStatus : int {
    NoGet = 0,
    Got = 1,
};

}  // namespace PelkoParade::QD
