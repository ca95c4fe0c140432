#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/Touch.h"

namespace Engine {

// Turns finger events into per-frame touches. Each source finger (a key: a screen finger's id,
// or one the desktop mapping makes up) gets the lowest free finger id. A finger that goes up in
// the frame it came down is reported as began in that frame and ended in the next, so that no
// tap is lost; ended and cancelled touches are counted in their last frame.
class TouchTracker {
public:
    static constexpr float kDoubleTapSeconds = 0.3f;
    static constexpr float kDoubleTapPixels = 40.0f;

    // Starts a frame: drops the touches that ended, makes the rest stationary.
    void BeginFrame();
    void Down(std::int64_t key, Vector2 position, float time);
    void Move(std::int64_t key, Vector2 position);
    void Up(std::int64_t key, Vector2 position, float time);
    void Cancel(std::int64_t key);
    // Ends the frame's events: works out each touch's delta.
    void EndFrame();

    bool Has(std::int64_t key) const { return Find(key) != nullptr; }
    // Fingers that are down and not yet lifted (lifted ones may still show for a frame).
    int CountDown() const;
    const std::vector<Touch>& GetTouches() const { return m_Touches; }

private:
    struct Tracked {
        std::int64_t key;
        Touch touch;
        Vector2 lastFramePosition;
        bool lifted = false;
        // The phase a touch lifted in its first frame shows in the next one.
        std::optional<TouchPhase> lastPhase;
    };

    Tracked* Find(std::int64_t key);
    const Tracked* Find(std::int64_t key) const;
    int FreeFingerId() const;
    void Lift(Tracked& tracked, TouchPhase phase, float time);

    std::vector<Tracked> m_Tracked;
    std::vector<Touch> m_Touches;
    float m_LastTapTime = -1.0f;
    Vector2 m_LastTapPosition;
    int m_LastTapCount = 0;
};

}  // namespace Engine
