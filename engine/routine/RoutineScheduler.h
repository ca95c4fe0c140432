#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace Engine {

class Behaviour;

// Advances the running routines: once per frame after the updates, and at the end of the
// frame for those that wait for it.
class RoutineScheduler {
public:
    RoutineScheduler(const TimeState& time, const Clock& clock) : m_Time(time), m_Clock(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step at once; the handle reads not running when the routine ended there.
    // The host may be null for routines that belong to the engine.
    RoutineHandle Start(Behaviour* host, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(Behaviour* host);
    void StopEverything();
    bool IsRunning(std::uint64_t id) const { return m_ById.contains(id); }
    std::size_t GetRunningCount() const { return m_ById.size(); }

    // Resumes every routine whose wait is over.
    void Tick();
    // Resumes the routines that wait for the end of the frame.
    void TickEndOfFrame();
    // Drops the records of ended routines; called at the end of the frame.
    void Compact();

private:
    struct State {
        std::uint64_t id = 0;
        Ref<Behaviour> host;  // a routine may destroy its host while it runs
        Routine routine;
        int yieldFrame = 0;
        double waitStart = 0.0;
        std::uint64_t waitingFor = 0;   // a routine this one waits for
        std::uint64_t nestedChild = 0;  // a nested routine that stops with this one
        bool yieldedAtEndOfFrame = false;
        bool running = false;
        bool stopRequested = false;
        bool finished = false;
    };

    void Step(State& state);
    void BeginWait(State& state);
    bool IsReady(State& state, bool endOfFrame);
    bool Evaluate(State& state, bool expected);
    void Finish(State& state);

    const TimeState& m_Time;
    const Clock& m_Clock;
    std::vector<std::unique_ptr<State>> m_States;
    std::unordered_map<std::uint64_t, State*> m_ById;
    bool m_InEndOfFrame = false;
};

}  // namespace Engine
