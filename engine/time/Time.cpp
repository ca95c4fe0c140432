/*
 * Keeps the frame's time values and serves them through static accessors. The state belongs to the
 * current runtime, and starting a frame refreshes it once, so frame times stay the same for all
 * readers until the next frame.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
TimeState& State() {
    return Runtime::Current().GetTimeState();
}
}  // namespace

void TimeState::BeginFrame(double now) {
    ++frameCount;
    double step = now - lastFrameStart;
    lastFrameStart = now;
    unscaledDeltaTime = static_cast<float>(step);
    unscaledTime += step;
    // The cap applies before the scale: a 0.5 s frame at scale 2 gives 1/3 * 2, about 0.667 s.
    // Unscaled time keeps the full 0.5 s.
    float scaledStep = std::min(unscaledDeltaTime, maximumDeltaTime) * timeScale;
    deltaTime = scaledStep;
    time += scaledStep;
}

int Time::FrameCount() {
    return State().frameCount;
}
float Time::DeltaTime() {
    return State().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::GetTime() {
    return static_cast<float>(State().time);
}
float Time::UnscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
// Asks the clock directly, so unlike the frame times it can move on within a frame.
float Time::RealtimeSinceStartup() {
    return static_cast<float>(Runtime::Current().GetClock().Now());
}
float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, so scaled time can pause but not be made to run backwards.
    State().timeScale = std::max(scale, 0.0f);
}
int Time::TargetFrameRate() {
    return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}
float Time::MaximumDeltaTime() {
    return State().maximumDeltaTime;
}

}  // namespace Engine
