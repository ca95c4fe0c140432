#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector2.h"

namespace Game {

// Ear-clipping triangulation of a simple polygon given by its corners (x and y). Every triangle
// comes out clockwise, whatever the polygon's orientation.
class TriangulateTools {
public:
    // Corner indices, three per triangle; none for fewer than 3 points.
    static std::vector<int> Triangulate2D(std::span<const Engine::Vector2> points);
    // The same into the list, which is emptied first. A polygon that is not simple, or degenerate,
    // keeps the triangles found before the search gave up.
    static void Triangulate2D(std::span<const Engine::Vector2> points, std::vector<int>& indices);
    // The signed area: positive for a counter-clockwise polygon.
    static float Area(std::span<const Engine::Vector2> points);
    // Whether the corner u, v, w of the remaining polygon V is an ear: strictly convex, with no
    // other remaining corner inside it.
    static bool Snip(std::span<const Engine::Vector2> points, int u, int v, int w, int nv,
                     const std::vector<int>& V);
    // Whether P lies inside the triangle A, B, C or on one of its edges.
    static bool InsideTriangle(Engine::Vector2 A, Engine::Vector2 B, Engine::Vector2 C, Engine::Vector2 P);
};

}  // namespace Game
