#pragma once

namespace PelkoParade::QD {

// How a picture is unlocked: free, or by one rewarded video or gems.
enum class PicUnlockType : int {
    None = 0,
    Video = 1,
    Unknown = 2,
};

}  // namespace PelkoParade::QD
