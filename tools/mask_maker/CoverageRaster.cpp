#include "tools/mask_maker/CoverageRaster.h"

#include <algorithm>
#include <cmath>

namespace MaskMaker {

CoverageRaster::CoverageRaster(int width, int height)
    : m_Width(width), m_Height(height), m_Area(static_cast<std::size_t>(width + 2) * height, 0.0) {}

void CoverageRaster::AddPolygon(const std::vector<CutPoint>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        AddLine(points[i], points[(i + 1) % points.size()]);
    }
}

// Each line adds, to the pixels of every row it crosses, the signed area between it and the
// pixel's right side; a running sum along the row then gives the covered share of each pixel.
void CoverageRaster::AddLine(CutPoint from, CutPoint to) {
    if (from.y == to.y) {
        return;
    }
    double direction = 1.0;
    if (from.y > to.y) {
        std::swap(from, to);
        direction = -1.0;
    }
    double slope = (to.x - from.x) / (to.y - from.y);
    int stride = m_Width + 2;
    int firstRow = std::max(0, static_cast<int>(std::floor(from.y)));
    int endRow = std::min(m_Height, static_cast<int>(std::ceil(to.y)));
    for (int row = firstRow; row < endRow; ++row) {
        double low = std::max<double>(row, from.y);
        double high = std::min<double>(row + 1, to.y);
        double height = (high - low) * direction;
        double xLow = from.x + (low - from.y) * slope;
        double xHigh = from.x + (high - from.y) * slope;
        double left = std::min(xLow, xHigh);
        double right = std::max(xLow, xHigh);
        double* line = &m_Area[static_cast<std::size_t>(row) * stride];
        int first = static_cast<int>(std::floor(left));
        int last = static_cast<int>(std::ceil(right));
        if (last <= first + 1) {
            // Within one pixel: it is covered to the right of the line's mean position.
            double middle = 0.5 * (left + right) - first;
            line[first] += height * (1 - middle);
            line[first + 1] += height * middle;
            continue;
        }
        // Across several pixels: the covered area grows linearly between the ends.
        double perPixel = 1.0 / (right - left);
        double leftPart = left - first;
        double firstArea = 0.5 * perPixel * (1 - leftPart) * (1 - leftPart);
        double rightPart = right - (last - 1);
        double lastArea = 0.5 * perPixel * rightPart * rightPart;
        line[first] += height * firstArea;
        if (last == first + 2) {
            line[first + 1] += height * (1 - firstArea - lastArea);
        } else {
            double secondArea = perPixel * (1.5 - leftPart);
            line[first + 1] += height * (secondArea - firstArea);
            for (int x = first + 2; x < last - 1; ++x) {
                line[x] += height * perPixel;
            }
            double beforeLast = secondArea + (last - first - 3) * perPixel;
            line[last - 1] += height * (1 - beforeLast - lastArea);
        }
        line[last] += height * lastArea;
    }
}

std::vector<float> CoverageRaster::Resolve() const {
    std::vector<float> coverage(static_cast<std::size_t>(m_Width) * m_Height);
    int stride = m_Width + 2;
    for (int row = 0; row < m_Height; ++row) {
        double sum = 0;
        for (int x = 0; x < m_Width; ++x) {
            sum += m_Area[static_cast<std::size_t>(row) * stride + x];
            coverage[static_cast<std::size_t>(row) * m_Width + x] =
                static_cast<float>(std::clamp(std::abs(sum), 0.0, 1.0));
        }
    }
    return coverage;
}

}  // namespace MaskMaker
