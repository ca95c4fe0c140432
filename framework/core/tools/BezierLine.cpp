/*
 * Evaluates the curves directly from their polynomial weights, with the number of control points
 * choosing the degree.
 */
#include "framework/core/tools/BezierLine.h"

namespace KavoFramWork {

using Engine::Vector3;

Vector3 BezierLine::CalcBezierPoint(Vector3 p0, Vector3 p1, float t) {
    float u = 1.0f - t;
    return u * p0 + t * p1;
}

// The weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25.
Vector3 BezierLine::CalcBezierPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    float u = 1.0f - t;
    return u * u * p0 + 2.0f * t * u * p1 + t * t * p2;
}

Vector3 BezierLine::CalcBezierPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * t * u * u * p1 + 3.0f * t * t * u * p2 + t * t * t * p3;
}

// A straight line has the same derivative everywhere, so t goes unused.
Vector3 BezierLine::CalcBezierPoint_Derivative(Vector3 p0, Vector3 p1, float) {
    return p1 - p0;
}

Vector3 BezierLine::CalcBezierPoint_Derivative(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    float u = 1.0f - t;
    return 2.0f * u * (p1 - p0) + 2.0f * t * (p2 - p1);
}

// At t = 0 this is 3 * (p1 - p0), and at t = 1 it is 3 * (p3 - p2).
Vector3 BezierLine::CalcBezierPoint_Derivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float u = 1.0f - t;
    return 3.0f * u * u * (p1 - p0) + 6.0f * t * u * (p2 - p1) + 3.0f * t * t * (p3 - p2);
}

}  // namespace KavoFramWork
