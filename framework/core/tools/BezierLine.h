/*
 * Declares stateless curve functions in two overload sets, one for points and one for derivatives,
 * where the count of control points selects the degree.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace KavoFramWork {

// Points and first derivatives of linear, quadratic and cubic Bézier curves; t is not clamped.
class BezierLine {
public:
    // The curve starts at the first point for t = 0 and ends at the last for t = 1.
    static Engine::Vector3 CalcBezierPoint(Engine::Vector3 p0, Engine::Vector3 p1, float t);
    static Engine::Vector3 CalcBezierPoint(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2,
                                           float t);
    static Engine::Vector3 CalcBezierPoint(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2,
                                           Engine::Vector3 p3, float t);
    // Derivatives are taken by t and not normalised; coinciding control points can give a zero
    // vector.
    static Engine::Vector3 CalcBezierPoint_Derivative(Engine::Vector3 p0, Engine::Vector3 p1, float t);
    static Engine::Vector3 CalcBezierPoint_Derivative(Engine::Vector3 p0, Engine::Vector3 p1,
                                                      Engine::Vector3 p2, float t);
    static Engine::Vector3 CalcBezierPoint_Derivative(Engine::Vector3 p0, Engine::Vector3 p1,
                                                      Engine::Vector3 p2, Engine::Vector3 p3, float t);
};

}  // namespace KavoFramWork
