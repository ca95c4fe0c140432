#pragma once

namespace MaskMaker {

// A point of a cut line, in cells of the grid (x to the right, y upwards).
struct CutPoint {
    double x = 0;
    double y = 0;
};

}  // namespace MaskMaker
