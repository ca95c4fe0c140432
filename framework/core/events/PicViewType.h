#pragma once

namespace PelkoParade::UI {

// Where a picture was opened from; it decides where the flow returns after a game.
enum class PicViewType : int {
    TopBanner = 0,
    Gallery = 1,
    Category = 2,
    Daily = 3,
    MyPaint = 4,
    FeatureDetail = 5,
};

}  // namespace PelkoParade::UI
