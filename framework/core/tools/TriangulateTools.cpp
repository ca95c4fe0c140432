/*
 * Cuts a polygon into triangles by removing one convex, empty corner at a time from a list of
 * remaining corner indices. The list is first put in counter-clockwise order, which the corner and
 * containment tests rely on. The result is reversed at the end to turn the triangles clockwise.
 * The square (0,0), (1,0), (1,1), (0,1) first yields 3,0,1 and then 1,2,3, returned as
 * 3,2,1,1,0,3.
 */
#include "framework/core/tools/TriangulateTools.h"

#include <algorithm>
#include <numeric>

#include "engine/math/Mathf.h"

namespace Game {

namespace {

float Cross(Engine::Vector2 a, Engine::Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

std::vector<int> TriangulateTools::Triangulate2D(std::span<const Engine::Vector2> points) {
    std::vector<int> indices;
    Triangulate2D(points, indices);
    return indices;
}

void TriangulateTools::Triangulate2D(std::span<const Engine::Vector2> points, std::vector<int>& indices) {
    indices.clear();
    const int n = static_cast<int>(points.size());
    if (n < 3) {
        return;
    }
    std::vector<int> V(static_cast<std::size_t>(n));
    std::iota(V.begin(), V.end(), 0);
    if (Area(points) <= 0) {
        std::reverse(V.begin(), V.end());
    }
    int nv = n;
    // Two laps of attempts without a cut end the search; a successful cut renews the allowance for
    // the smaller polygon.
    int count = 2 * nv;
    int v = nv - 1;
    while (nv > 2) {
        if (count-- <= 0) {
            break;  // not simple, or degenerate
        }
        // u takes the previous v, so a failed attempt moves the corner on by one. The wrap also
        // covers a v left past the end by the erase.
        int u = v >= nv ? 0 : v;
        v = u + 1 >= nv ? 0 : u + 1;
        int w = v + 1 >= nv ? 0 : v + 1;
        if (Snip(points, u, v, w, nv, V)) {
            indices.push_back(V[static_cast<std::size_t>(u)]);
            indices.push_back(V[static_cast<std::size_t>(v)]);
            indices.push_back(V[static_cast<std::size_t>(w)]);
            V.erase(V.begin() + v);
            --nv;
            count = 2 * nv;
        }
    }
    std::reverse(indices.begin(), indices.end());
}

float TriangulateTools::Area(std::span<const Engine::Vector2> points) {
    const std::size_t n = points.size();
    float sum = 0.0f;
    // p trails q by one and starts at the last point, so the closing edge is included. With no
    // points the loop is skipped and the sum stays 0.
    for (std::size_t p = n - 1, q = 0; q < n; p = q++) {
        sum += Cross(points[p], points[q]);
    }
    return sum * 0.5f;
}

bool TriangulateTools::Snip(std::span<const Engine::Vector2> points, int u, int v, int w, int nv,
                            const std::vector<int>& V) {
    auto at = [&](int i) { return points[static_cast<std::size_t>(V[static_cast<std::size_t>(i)])]; };
    Engine::Vector2 A = at(u);
    Engine::Vector2 B = at(v);
    Engine::Vector2 C = at(w);
    // Twice the signed area of A, B, C: reflex and collinear corners fall below epsilon and are
    // refused.
    if ((B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x) < Engine::Mathf::kEpsilon) {
        return false;
    }
    for (int p = 0; p < nv; ++p) {
        if (p != u && p != v && p != w && InsideTriangle(A, B, C, at(p))) {
            return false;
        }
    }
    return true;
}

// Expects A, B, C counter-clockwise, as Snip has ensured by then; P must be on the left of, or on,
// all three edges.
bool TriangulateTools::InsideTriangle(Engine::Vector2 A, Engine::Vector2 B, Engine::Vector2 C,
                                      Engine::Vector2 P) {
    return Cross(C - B, P - B) >= 0.0f && Cross(B - A, P - A) >= 0.0f && Cross(A - C, P - C) >= 0.0f;
}

}  // namespace Game
