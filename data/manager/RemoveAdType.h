#pragma once

namespace PelkoParade::QD {

// A kind of ad the player can have removed.
enum class RemoveAdType : int { All = 0, Banner = 1, InterstitialAD = 2, UnlockPic = 3, WaterMark = 4 };

}  // namespace PelkoParade::QD
