/*
 * The constructor draws every edge once and stores it; TileOutline joins four stored edges into a
 * loop: bottom, right, top, left. Both tiles at an edge read the same object and trace it in the
 * same direction, which is what makes their outlines match.
 */
#include "tools/mask_maker/JigsawCut.h"

namespace MaskMaker {

namespace {

// Appends the points without the first one, which is the last point already there.
void AppendJoined(std::vector<CutPoint>& outline, const std::vector<CutPoint>& points, bool reversed) {
    if (reversed) {
        outline.insert(outline.end(), points.rbegin() + 1, points.rend());
    } else {
        outline.insert(outline.end(), points.begin() + 1, points.end());
    }
}

}  // namespace

JigsawCut::JigsawCut(int side, std::uint64_t seed) : m_Side(side) {
    SeededRandom random(seed);
    // Border edges take no random numbers. The order of the two loops below decides which edge
    // gets which draw, so changing it changes the cut for a given seed.
    auto line = [&](int index) {
        return index == 0 || index == side ? JigsawEdge::Straight() : JigsawEdge::Random(random);
    };
    for (int row = 0; row <= side; ++row) {
        // Pushed in the order HorizontalEdge indexes: side 4 gives 5 rows of 4 edges, and edge (1,
        // 2) sits at 9.
        for (int x = 0; x < side; ++x) {
            m_Horizontal.push_back(line(row));
        }
    }
    for (int column = 0; column <= side; ++column) {
        for (int y = 0; y < side; ++y) {
            m_Vertical.push_back(line(column));
        }
    }
}

const JigsawEdge& JigsawCut::HorizontalEdge(int x, int row) const {
    return m_Horizontal[row * m_Side + x];
}

const JigsawEdge& JigsawCut::VerticalEdge(int column, int y) const {
    return m_Vertical[column * m_Side + y];
}

std::vector<CutPoint> JigsawCut::TileOutline(int x, int y) const {
    double left = x;
    double bottom = y;
    double right = x + 1;
    double top = y + 1;
    std::vector<CutPoint> outline{{left, bottom}};
    AppendJoined(outline, HorizontalEdge(x, y).Trace({left, bottom}, {right, bottom}), false);
    AppendJoined(outline, VerticalEdge(x + 1, y).Trace({right, bottom}, {right, top}), false);
    // The top and left edges are traced forwards and then reversed. Tracing them backwards would
    // put the knob on the other side.
    AppendJoined(outline, HorizontalEdge(x, y + 1).Trace({left, top}, {right, top}), true);
    AppendJoined(outline, VerticalEdge(x, y).Trace({left, bottom}, {left, top}), true);
    outline.pop_back();  // back at the first point
    return outline;
}

}  // namespace MaskMaker
