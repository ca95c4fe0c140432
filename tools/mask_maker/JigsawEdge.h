#pragma once

#include <vector>

#include "tools/mask_maker/CutPoint.h"
#include "tools/mask_maker/SeededRandom.h"

namespace MaskMaker {

// The line between two neighbouring tiles: straight on the picture's border, else a classic
// knob made of smooth curves, a tab for the tile on one side and the matching hole for the other.
class JigsawEdge {
public:
    // How far a knob reaches across its edge, in cells; the mask cells leave room for it.
    static constexpr double kMaxReach = 0.29;

    static JigsawEdge Straight();
    // A knob of random proportions pointing to a random side.
    static JigsawEdge Random(SeededRandom& random);

    // The line from `from` to `to` as points, both ends included. The knob points to the left
    // of the direction of travel for a positive side, to the right for a negative one.
    std::vector<CutPoint> Trace(CutPoint from, CutPoint to) const;
    bool IsStraight() const { return m_Side == 0; }
    // +1 or -1 (0 when straight).
    int GetSide() const { return m_Side; }

private:
    // A point of the edge in its own frame: t along it (0..1), e across it (towards the knob).
    struct Anchor {
        CutPoint at;
        CutPoint heading;   // direction of travel there, not necessarily of unit length
        double pull = 1.0;  // tangent length as a share of the distance to the next anchor
    };

    std::vector<Anchor> Anchors() const;
    std::vector<CutPoint> Outline() const;

    int m_Side = 0;
    double m_Centre = 0.5;  // t of the knob's middle
    double m_Lean = 0;      // sideways shift of the head against the neck
    double m_NeckLeft = 0;  // half widths of the neck at its narrowest
    double m_NeckRight = 0;
    double m_NeckHeight = 0;  // e of the narrowest place
    double m_HeadWidth = 0;   // half width of the head
    double m_HeadHeight = 0;  // half height of the head
    double m_HeadCentre = 0;  // e of the head's middle
    double m_ShoulderAt[2]{0.25, 0.75};
    double m_Shoulder[2]{0, 0};  // e of the two shoulders
};

}  // namespace MaskMaker
