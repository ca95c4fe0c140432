#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// The standard easing curves. Unset means "the default of the tween kind".
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Evaluates eases on a progress of 0..1 and finds them by name.
class Easing {
public:
    static constexpr float kDefaultOvershoot = 1.70158f;
    static constexpr float kDefaultAmplitude = 1.0f;
    static constexpr float kDefaultPeriod = 0.3f;

    // The eased value at progress t; a negative overshoot (back) or amplitude (elastic) or period
    // means the usual default. Unset evaluates as linear.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = -1.0f, float period = -1.0f);
    // The ease of a name such as "OutCubic" or "linear" (case is ignored); none for an unknown name.
    static std::optional<Ease> FromName(std::string_view name);
    // The name of an ease, as FromName reads it.
    static std::string_view NameOf(Ease ease);
};

}  // namespace Engine
