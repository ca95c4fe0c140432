#pragma once

#include <chrono>

namespace Engine {

// The source of real time for the frame loop.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock started.
    virtual double Now() const = 0;
    // Called once per frame before it is read; a virtual clock moves here.
    virtual void BeginFrame() {}
    // True when the loop must keep pace with the wall clock.
    virtual bool IsReal() const = 0;
};

// The wall clock of a windowed run.
class SteadyClock final : public Clock {
public:
    SteadyClock() : m_Start(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
    }
    bool IsReal() const override { return true; }

private:
    std::chrono::steady_clock::time_point m_Start;
};

// A clock that moves only when a frame begins, by a fixed step unless a test sets another.
// Fixed steps are counted, not summed, so that N steps read exactly N times the step.
class VirtualClock final : public Clock {
public:
    static constexpr double kDefaultStep = 1.0 / 60.0;

    double Now() const override { return m_Offset + static_cast<double>(m_Steps) * m_Step; }
    void BeginFrame() override {
        if (m_NextStep > 0.0) {
            m_Offset += m_NextStep;
            m_NextStep = 0.0;
        } else {
            ++m_Steps;
        }
    }
    bool IsReal() const override { return false; }

    void SetStep(double seconds) {
        m_Offset = Now();
        m_Steps = 0;
        m_Step = seconds;
    }
    // The next frame lasts this long (a long frame); later ones go back to the step.
    void SetNextFrameStep(double seconds) { m_NextStep = seconds; }
    // Moves the clock between frames, as a wall clock would move while work runs.
    void Advance(double seconds) { m_Offset += seconds; }

private:
    double m_Offset = 0.0;
    long long m_Steps = 0;
    double m_Step = kDefaultStep;
    double m_NextStep = 0.0;
};

}  // namespace Engine
