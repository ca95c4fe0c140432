/*
 * Turns a progress of 0..1 into an eased value and translates between eases and their names.
 * Evaluate splits the enum value into a family and a kind by arithmetic; the family supplies its
 * "in" curve, and Family derives the out and in-out forms by mirroring it. The order of Ease,
 * kNames and the family switch must therefore stay in step, or eases get wrong curves or names.
 */
#include "engine/tween/Easing.h"

#include <array>
#include <cctype>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

constexpr float kHalfPi = Mathf::kPi / 2.0f;
constexpr float kTwoPi = Mathf::kPi * 2.0f;

constexpr std::array<std::string_view, 32> kNames = {
    "Unset",        "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",
    "InOutQuad",    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart",
    "InQuint",      "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",
    "OutCirc",      "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic",
    "InOutElastic", "InBounce",  "OutBounce",  "InOutBounce"};

// Since kN is kD squared, the arcs join at 1: the first reaches 1 at t = 1 / 2.75, and the second,
// lowest at 0.75, gains 7.5625 * (0.5 / 2.75)^2 = 0.25 at its borders.
float OutBounce(float t) {
    constexpr float kN = 7.5625f;
    constexpr float kD = 2.75f;
    if (t < 1.0f / kD) {
        return kN * t * t;
    }
    if (t < 2.0f / kD) {
        t -= 1.5f / kD;
        return kN * t * t + 0.75f;
    }
    if (t < 2.5f / kD) {
        t -= 2.25f / kD;
        return kN * t * t + 0.9375f;
    }
    t -= 2.625f / kD;
    return kN * t * t + 0.984375f;
}

// Elastic in, with amplitude a and period p.
float InElastic(float t, float a, float p) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    float s = p / 4.0f;
    // The phase s brings the wave to 1 at t = 1. Amplitudes below 1 are raised to 1, because asin
    // has no result for an argument above 1.
    if (a > 1.0f) {
        s = p / kTwoPi * std::asin(1.0f / a);
    } else {
        a = 1.0f;
    }
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

float Power(float t, int power) {
    float result = 1.0f;
    for (int i = 0; i < power; ++i) {
        result *= t;
    }
    return result;
}

// In, out and in-out of a family given by its "in" curve.
template <class In>
float Family(int kind, float t, In in) {
    if (kind == 0) {
        return in(t);
    }
    if (kind == 1) {
        return 1.0f - in(1.0f - t);
    }
    // The halves meet at 0.5, since in(1) is 1.
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    if (ease == Ease::Unset || ease == Ease::Linear) {
        return t;
    }
    // InOutCubic has the value 10, so index is 8, family 2 and kind 2, and Power gets the exponent
    // 3.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const int family = index / 3;
    const int kind = index % 3;
    switch (family) {
        case 0:
            return Family(kind, t, [](float x) { return 1.0f - std::cos(x * kHalfPi); });
        case 1:
        case 2:
        case 3:
        case 4:
            return Family(kind, t, [family](float x) { return Power(x, family + 1); });
        case 5:
            // Without the cut at 0 the curve would start at 2^-10, about 0.001.
            return Family(kind, t,
                          [](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); });
        case 6:
            return Family(kind, t, [](float x) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - x * x)); });
        case 7: {
            float s = overshootOrAmplitude < 0.0f ? kDefaultOvershoot : overshootOrAmplitude;
            if (kind == 2) {
                s *= 1.525f;  // the usual in-out scaling of the overshoot
            }
            // Ends at 1 for whatever s; with the default overshoot, x = 0.5 gives about -0.088.
            return Family(kind, t, [s](float x) { return x * x * ((s + 1.0f) * x - s); });
        }
        case 8: {
            float a = overshootOrAmplitude < 0.0f ? kDefaultAmplitude : overshootOrAmplitude;
            // A period of 0 also takes the default, because InElastic divides by it.
            float p = period <= 0.0f ? (kind == 2 ? kDefaultPeriod * 1.5f : kDefaultPeriod) : period;
            return Family(kind, t, [a, p](float x) { return InElastic(x, a, p); });
        }
        default:
            // The "in" curve is OutBounce mirrored, so kind 1 mirrors it back to OutBounce itself.
            return Family(kind, t, [](float x) { return 1.0f - OutBounce(1.0f - x); });
    }
}

std::optional<Ease> Easing::FromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const std::string_view candidate = kNames[i];
        if (candidate.size() != name.size()) {
            continue;
        }
        bool same = true;
        for (std::size_t c = 0; c < name.size() && same; ++c) {
            // tolower is undefined for negative values other than EOF, hence the casts to unsigned
            // char.
            same = std::tolower(static_cast<unsigned char>(candidate[c])) ==
                   std::tolower(static_cast<unsigned char>(name[c]));
        }
        if (same) {
            return static_cast<Ease>(i);
        }
    }
    return std::nullopt;
}

std::string_view Easing::NameOf(Ease ease) {
    return kNames[static_cast<std::size_t>(ease)];
}

}  // namespace Engine
