#pragma once

#include <functional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/tools/BezierLine.h"

namespace KavoFramWork {

// Plane geometry helpers; angles in degrees.
class MathUtil {
public:
    // Whether two floats are equal within a relative tolerance of 0.000001.
    static bool FloatAlmostEqual(float a, float b);
    // The signed angle from one vector to another; a counter-clockwise turn is negative; 0 for a zero vector.
    static float VectorAngle(Engine::Vector2 from, Engine::Vector2 to);
    // The unsigned angle between two vectors (not a number for a zero vector).
    static float GetAngleByVector(Engine::Vector2 a, Engine::Vector2 b);
    // Whether a circle and an axis-aligned rectangle overlap.
    static bool CircleCollisionRect_2D(Engine::Vector2 circlePos, float radius, Engine::Rect rect);
    // Whether segments ab and cd cross; touching at an end point is no crossing.
    static bool LineIntersect(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c, Engine::Vector2 d);
    // point1 rotated clockwise about point2 by the angle; z is ignored and 0 in the result.
    static Engine::Vector3 Rotation(Engine::Vector3 point1, Engine::Vector3 point2, float angle);

    static Engine::Vector3 CalcBezierPoint(Engine::Vector3 p0, Engine::Vector3 p1, float t) {
        return BezierLine::CalcBezierPoint(p0, p1, t);
    }
    static Engine::Vector3 CalcBezierPoint(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2,
                                           float t) {
        return BezierLine::CalcBezierPoint(p0, p1, p2, t);
    }
    static Engine::Vector3 CalcBezierPoint(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2,
                                           Engine::Vector3 p3, float t) {
        return BezierLine::CalcBezierPoint(p0, p1, p2, p3, t);
    }
    static Engine::Vector3 CalcBezierPoint_Derivative(Engine::Vector3 p0, Engine::Vector3 p1, float t) {
        return BezierLine::CalcBezierPoint_Derivative(p0, p1, t);
    }
    static Engine::Vector3 CalcBezierPoint_Derivative(Engine::Vector3 p0, Engine::Vector3 p1,
                                                      Engine::Vector3 p2, float t) {
        return BezierLine::CalcBezierPoint_Derivative(p0, p1, p2, t);
    }
    static Engine::Vector3 CalcBezierPoint_Derivative(Engine::Vector3 p0, Engine::Vector3 p1,
                                                      Engine::Vector3 p2, Engine::Vector3 p3, float t) {
        return BezierLine::CalcBezierPoint_Derivative(p0, p1, p2, p3, t);
    }

    // Sorts list[left..right] in place; compareFunc(x, y) is negative when x sorts before y.
    template <class T>
    static void QuickSort(std::vector<T>& list, int left, int right,
                          const std::function<int(const T&, const T&)>& compareFunc) {
        if (left >= right) {
            return;
        }
        T pivot = list[left];
        int i = left;
        int j = right;
        do {
            while (i < j && compareFunc(pivot, list[j]) <= 0) {
                --j;
            }
            list[i] = list[j];
            while (i < j && compareFunc(pivot, list[i]) >= 0) {
                ++i;
            }
            list[j] = list[i];
        } while (i < j);
        list[i] = pivot;
        QuickSort(list, left, i - 1, compareFunc);
        QuickSort(list, i + 1, right, compareFunc);
    }
};

}  // namespace KavoFramWork
