#pragma once

#include <vector>

#include "tools/mask_maker/CutPoint.h"

namespace MaskMaker {

// How much of each pixel a polygon covers, computed exactly from the area under its edges (no
// sampling), so that polygons which share edges add up to full coverage along them. Pixel
// (x, y) spans [x, x + 1] x [y, y + 1], with row 0 at the bottom.
class CoverageRaster {
public:
    CoverageRaster(int width, int height);

    // Adds a closed polygon in pixel coordinates; it must lie inside the raster.
    void AddPolygon(const std::vector<CutPoint>& points);
    // Coverage of every pixel, 0..1, rows from the bottom.
    std::vector<float> Resolve() const;

private:
    void AddLine(CutPoint from, CutPoint to);

    int m_Width;
    int m_Height;
    std::vector<double> m_Area;  // (width + 2) per row: a line may spill one pixel past the last
};

}  // namespace MaskMaker
