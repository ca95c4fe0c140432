#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace Engine {

// A tween of one value (float, Vector2, Vector3 or Color) read and written through a getter and a
// setter. The start is read when the delay is over, unless From gave one.
template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    // Makes a value tween that is not yet running (Tweens starts it).
    static std::shared_ptr<Tweener> Make(Getter getter, Setter setter, T end, float duration) {
        std::shared_ptr<Tweener> tween(new Tweener(std::move(getter), std::move(setter), end));
        tween->SetDuration(std::max(0.0f, duration));
        return tween;
    }

    // Starts from this value instead of the current one, and shows it at once.
    Tweener& From(T start) {
        m_Start = start;
        m_HasFrom = true;
        if (m_Setter) {
            m_Setter(start);
        }
        return *this;
    }
    // The end is the start plus the given end.
    Tweener& SetRelative(bool relative = true) {
        m_Relative = relative;
        return *this;
    }
    T GetStartValue() const { return m_Start; }
    T GetEndValue() const { return m_End; }

protected:
    void Startup() override {
        if (!m_HasFrom && m_Getter) {
            m_Start = m_Getter();
        }
        if (m_Relative) {
            m_End = m_Start + m_End;
        }
    }

    void Apply(float loopTime, int loopIndex) override {
        const float eased = EaseProgress(LoopProgress(loopTime, loopIndex));
        const T change = m_End - m_Start;
        T value = m_Start + change * eased;
        if (GetLoopType() == LoopType::Incremental) {
            value = value + change * static_cast<float>(loopIndex);
        }
        if (m_Setter) {
            m_Setter(value);
        }
    }

private:
    Tweener(Getter getter, Setter setter, T end)
        : m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_End(end) {}

    Getter m_Getter;
    Setter m_Setter;
    T m_Start{};
    T m_End{};
    bool m_HasFrom = false;
    bool m_Relative = false;
};

}  // namespace Engine
