#include "engine/effects/AnimationClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ColorBindings.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {

constexpr std::array<std::string_view, 13> kPropertyNames = {
    "localPosition.x", "localPosition.y", "localPosition.z", "localScale.x", "localScale.y",
    "localScale.z",    "localEuler.x",    "localEuler.y",    "localEuler.z", "color.r",
    "color.g",         "color.b",         "color.a"};

float& Channel(Vector3& vector, int axis) {
    return axis == 0 ? vector.x : (axis == 1 ? vector.y : vector.z);
}

float& Channel(Color& color, int index) {
    return index == 0 ? color.r : (index == 1 ? color.g : (index == 2 ? color.b : color.a));
}

// The values keyed on one object, gathered so that each is written once.
struct Pose {
    std::optional<Vector3> position;
    std::optional<Vector3> scale;
    std::optional<Vector3> euler;
    std::optional<Color> color;
};

void Gather(Pose& pose, SceneObject& object, AnimatedProperty property, float value) {
    Transform& transform = *object.GetTransform();
    const int index = static_cast<int>(property);
    if (index <= static_cast<int>(AnimatedProperty::LocalPositionZ)) {
        pose.position = pose.position.value_or(transform.GetLocalPosition());
        Channel(*pose.position, index) = value;
    } else if (index <= static_cast<int>(AnimatedProperty::LocalScaleZ)) {
        pose.scale = pose.scale.value_or(transform.GetLocalScale());
        Channel(*pose.scale, index - 3) = value;
    } else if (index <= static_cast<int>(AnimatedProperty::LocalEulerZ)) {
        pose.euler = pose.euler.value_or(transform.GetLocalEulerAngles());
        Channel(*pose.euler, index - 6) = value;
    } else {
        pose.color = pose.color ? pose.color : ColorBindings::Get(object).value_or(Color::White());
        Channel(*pose.color, index - 9) = value;
    }
}

}  // namespace

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    for (Binding& binding : m_Curves) {
        if (binding.path == path && binding.property == property) {
            binding.curve = std::move(curve);
            return;
        }
    }
    m_Curves.push_back({std::move(path), property, std::move(curve)});
}

float AnimationClip::GetLength() const {
    if (m_Length) {
        return *m_Length;
    }
    float length = 0.0f;
    for (const Binding& binding : m_Curves) {
        length = std::max(length, binding.curve.GetEndTime());
    }
    return length;
}

float AnimationClip::WrapTime(float time, float length, WrapMode mode) {
    if (length <= 0.0f) {
        return 0.0f;
    }
    switch (mode) {
        case WrapMode::Loop:
            return Mathf::Repeat(time, length);
        case WrapMode::PingPong:
            return Mathf::PingPong(time, length);
        default:
            return std::clamp(time, 0.0f, length);
    }
}

void AnimationClip::Sample(SceneObject& root, float clipTime) const {
    std::map<SceneObject*, Pose> poses;
    for (const Binding& binding : m_Curves) {
        SceneObject* object = binding.path.empty() ? &root : root.FindChild(binding.path);
        if (object != nullptr) {
            Gather(poses[object], *object, binding.property, binding.curve.Evaluate(clipTime));
        }
    }
    for (auto& [object, pose] : poses) {
        Transform& transform = *object->GetTransform();
        if (pose.position) {
            transform.SetLocalPosition(*pose.position);
        }
        if (pose.scale) {
            transform.SetLocalScale(*pose.scale);
        }
        if (pose.euler) {
            transform.SetLocalEulerAngles(*pose.euler);
        }
        if (pose.color) {
            ColorBindings::Set(*object, *pose.color);
        }
    }
}

std::optional<AnimatedProperty> AnimationClip::PropertyFromName(std::string_view name) {
    for (std::size_t i = 0; i < kPropertyNames.size(); ++i) {
        if (kPropertyNames[i] == name) {
            return static_cast<AnimatedProperty>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Engine
