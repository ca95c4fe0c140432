#pragma once

namespace Engine {

// Frame time of the running engine, read through static accessors.
class Time {
public:
    static int FrameCount();
    // Seconds of the frame, scaled by the time scale.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled seconds since start, as of the frame's start.
    static float GetTime();
    static float UnscaledTime();
    // Real seconds since start, read now.
    static float RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // The longest frame step that scaled time takes.
    static float MaximumDeltaTime();
};

// The time state that the frame loop keeps; Time reads it.
struct TimeState {
    int frameCount = 0;
    double lastFrameStart = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    int targetFrameRate = 60;
    float maximumDeltaTime = 1.0f / 3.0f;

    // Starts a frame at the given clock reading.
    void BeginFrame(double now);
};

}  // namespace Engine
