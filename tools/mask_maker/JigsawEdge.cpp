/*
 * Random picks the proportions of a knob, Anchors turns them into nine points with headings,
 * Outline joins these with smooth curves in the edge's own frame, and Trace maps the result
 * between two grid points. The side is applied only in Trace, so the earlier steps always build
 * the knob upwards.
 */
#include "tools/mask_maker/JigsawEdge.h"

#include <cmath>

namespace MaskMaker {

namespace {

constexpr int kStepsPerCurve = 24;

// The vector must not be zero.
CutPoint Unit(CutPoint v) {
    double length = std::hypot(v.x, v.y);
    return {v.x / length, v.y / length};
}

// The cubic Hermite curve from p0 to p1 with tangents m0 and m1, at s in [0, 1].
CutPoint Hermite(CutPoint p0, CutPoint m0, CutPoint p1, CutPoint m1, double s) {
    double s2 = s * s;
    double s3 = s2 * s;
    double h00 = 2 * s3 - 3 * s2 + 1;
    double h10 = s3 - 2 * s2 + s;
    double h01 = -2 * s3 + 3 * s2;
    double h11 = s3 - s2;
    return {h00 * p0.x + h10 * m0.x + h01 * p1.x + h11 * m1.x,
            h00 * p0.y + h10 * m0.y + h01 * p1.y + h11 * m1.y};
}

}  // namespace

JigsawEdge JigsawEdge::Straight() {
    return JigsawEdge{};
}

JigsawEdge JigsawEdge::Random(SeededRandom& random) {
    JigsawEdge edge;
    edge.m_Side = random.Coin() ? 1 : -1;
    edge.m_Centre = random.Range(0.46, 0.54);
    edge.m_Lean = random.Range(-0.025, 0.025);
    edge.m_HeadWidth = random.Range(0.135, 0.155);
    edge.m_HeadHeight = edge.m_HeadWidth * random.Range(0.88, 1.0);
    // The draw is the height of the head's top, from which the centre follows: a draw of 0.27 with
    // a head height of 0.14 puts the centre at 0.13. The top anchor thus stays within kMaxReach.
    edge.m_HeadCentre = random.Range(0.25, kMaxReach) - edge.m_HeadHeight;
    edge.m_NeckLeft = edge.m_HeadWidth * random.Range(0.58, 0.7);
    edge.m_NeckRight = edge.m_HeadWidth * random.Range(0.58, 0.7);
    edge.m_NeckHeight = random.Range(0.03, 0.06);
    for (int i = 0; i < 2; ++i) {
        // Shoulders lie within 0.22..0.30 and 0.70..0.78, clear of the neck, which stays between
        // about 0.35 and 0.65.
        edge.m_ShoulderAt[i] = (i == 0 ? 0.26 : 0.74) + random.Range(-0.04, 0.04);
        edge.m_Shoulder[i] = random.Range(-0.03, 0.03);
    }
    return edge;
}

std::vector<JigsawEdge::Anchor> JigsawEdge::Anchors() const {
    // Quarter turns of the head take the tangent length of a circular arc.
    constexpr double kArc = 1.17;
    double head = m_Centre + m_Lean;
    return {
        {{0, 0}, {1, 0}, 1.0},
        {{m_ShoulderAt[0], m_Shoulder[0]}, {1, 0}, 1.1},
        {{m_Centre - m_NeckLeft, m_NeckHeight}, {0, 1}, 1.0},
        {{head - m_HeadWidth, m_HeadCentre}, {0, 1}, kArc},
        {{head, m_HeadCentre + m_HeadHeight}, {1, 0}, kArc},
        {{head + m_HeadWidth, m_HeadCentre}, {0, -1}, 1.0},
        {{m_Centre + m_NeckRight, m_NeckHeight}, {0, -1}, 1.1},
        {{m_ShoulderAt[1], m_Shoulder[1]}, {1, 0}, 1.0},
        {{1, 0}, {1, 0}, 1.0},
    };
}

std::vector<CutPoint> JigsawEdge::Outline() const {
    if (IsStraight()) {
        return {{0, 0}, {1, 0}};
    }
    std::vector<Anchor> anchors = Anchors();
    std::vector<CutPoint> points;
    for (std::size_t i = 0; i + 1 < anchors.size(); ++i) {
        const Anchor& from = anchors[i];
        const Anchor& to = anchors[i + 1];
        // The pull of the starting anchor sets both tangents of a curve, so the last anchor's pull
        // has no effect.
        double chord = std::hypot(to.at.x - from.at.x, to.at.y - from.at.y) * from.pull;
        CutPoint m0 = Unit(from.heading);
        CutPoint m1 = Unit(to.heading);
        m0 = {m0.x * chord, m0.y * chord};
        m1 = {m1.x * chord, m1.y * chord};
        for (int step = 0; step < kStepsPerCurve; ++step) {
            // s stops short of 1 because the next curve starts at that point; only the final
            // anchor is added separately. Eight curves give 8 x 24 + 1 = 193 points.
            points.push_back(Hermite(from.at, m0, to.at, m1, static_cast<double>(step) / kStepsPerCurve));
        }
    }
    points.push_back(anchors.back().at);
    return points;
}

std::vector<CutPoint> JigsawEdge::Trace(CutPoint from, CutPoint to) const {
    CutPoint along{to.x - from.x, to.y - from.y};
    // The direction turned a quarter to the left, then flipped by the side: travelling right (1,
    // 0) with side 1 gives up (0, 1). It is as long as the edge, so the knob keeps its
    // proportions.
    CutPoint across{-along.y * m_Side, along.x * m_Side};
    std::vector<CutPoint> points = Outline();
    for (CutPoint& point : points) {
        point = {from.x + along.x * point.x + across.x * point.y,
                 from.y + along.y * point.x + across.y * point.y};
    }
    return points;
}

}  // namespace MaskMaker
