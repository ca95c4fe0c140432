/*
 * Steps started routines until they end or are stopped. Start runs a routine to its first yield at
 * once; BeginWait notes what it waits for, and Tick and TickEndOfFrame step it again when IsReady
 * agrees. m_States owns the states and m_ById finds the live ones. A finished state leaves m_ById
 * immediately but stays in m_States until Compact, so indices and references hold while steps
 * start or stop other routines; Compact must therefore not run during a step or a tick.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

std::uint64_t NextRoutineId() {
    // The first id is 1, which leaves 0 free to mean no routine.
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    Runtime* runtime = Runtime::CurrentOrNull();
    return m_Id != 0 && runtime != nullptr && runtime->GetRoutines().IsRunning(m_Id);
}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(Behaviour* host, Routine routine) {
    if (!routine.IsValid()) {
        return {};
    }
    // Each state has its own allocation, so the reference survives m_States growing when a step
    // starts more routines.
    auto owned = std::make_unique<State>();
    State& state = *owned;
    state.id = NextRoutineId();
    state.host = host;
    state.routine = std::move(routine);
    m_States.push_back(std::move(owned));
    m_ById[state.id] = &state;
    if (host != nullptr) {
        // Raised before the first step, because that step may already end the routine and Finish
        // lowers the count.
        ++host->m_RoutineCount;
    }
    RoutineHandle handle(state.id);
    Step(state);
    return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    auto found = m_ById.find(handle.GetId());
    if (found == m_ById.end()) {
        return;
    }
    State& state = *found->second;
    // A coroutine cannot be destroyed while it executes, so a routine that stops itself is only
    // marked; Step finishes it once MoveNext returns.
    if (state.running) {
        state.stopRequested = true;
        return;
    }
    Finish(state);
}

void RoutineScheduler::StopAll(Behaviour* host) {
    if (host == nullptr || host->m_RoutineCount == 0) {
        return;
    }
    // The size is read anew each round, as destructors run by a stop may start more routines. The
    // host's count ends the search early.
    for (std::size_t i = 0; i < m_States.size() && host->m_RoutineCount > 0; ++i) {
        State& state = *m_States[i];
        if (state.host.Get() == host && !state.finished) {
            Stop(RoutineHandle(state.id));
        }
    }
}

void RoutineScheduler::StopEverything() {
    for (std::size_t i = 0; i < m_States.size(); ++i) {
        if (!m_States[i]->finished) {
            Stop(RoutineHandle(m_States[i]->id));
        }
    }
}

void RoutineScheduler::Tick() {
    // Fixed before the loop: routines started during this pass have had their first step in Start
    // and wait for a later pass.
    std::size_t count = m_States.size();
    for (std::size_t i = 0; i < count; ++i) {
        State& state = *m_States[i];
        if (IsReady(state, false)) {
            Step(state);
        }
    }
}

void RoutineScheduler::TickEndOfFrame() {
    // BeginWait copies this flag, so a routine that yields for the end of frame during this pass
    // is not stepped again in the same frame.
    m_InEndOfFrame = true;
    std::size_t count = m_States.size();
    for (std::size_t i = 0; i < count; ++i) {
        State& state = *m_States[i];
        if (IsReady(state, true)) {
            Step(state);
        }
    }
    m_InEndOfFrame = false;
}

void RoutineScheduler::Compact() {
    std::erase_if(m_States, [](const std::unique_ptr<State>& state) { return state->finished; });
}

void RoutineScheduler::Step(State& state) {
    state.running = true;
    bool yielded = state.routine.MoveNext();
    state.running = false;
    if (!yielded || state.stopRequested) {
        Finish(state);
        return;
    }
    BeginWait(state);
}

void RoutineScheduler::BeginWait(State& state) {
    YieldInstruction& instruction = state.routine.Current();
    state.yieldFrame = m_Time.frameCount;
    state.yieldedAtEndOfFrame = m_InEndOfFrame;
    state.waitingFor = 0;
    state.nestedChild = 0;
    switch (instruction.GetKind()) {
        case YieldKind::ScaledSeconds:
            state.waitStart = m_Time.time;
            break;
        case YieldKind::RealSeconds:
            // Real seconds are measured on the clock, while scaled seconds use the time in m_Time.
            state.waitStart = m_Clock.Now();
            break;
        case YieldKind::Handle:
            state.waitingFor = instruction.GetHandle().GetId();
            break;
        case YieldKind::Nested: {
            std::unique_ptr<Routine> nested = instruction.TakeNested();
            std::uint64_t self = state.id;
            // Start steps the child right here, before this wait is complete. A child that ends in
            // that first step leaves an id that is no longer running, so the parent goes on in the
            // next frame.
            RoutineHandle child = Start(state.host.Get(), std::move(*nested));
            // The nested start may have stopped this routine (its host went away).
            if (m_ById.contains(self)) {
                state.waitingFor = child.GetId();
                state.nestedChild = child.GetId();
            }
            break;
        }
        default:
            break;
    }
}

bool RoutineScheduler::IsReady(State& state, bool endOfFrame) {
    if (state.finished || state.running) {
        return false;
    }
    const YieldInstruction& instruction = state.routine.Current();
    int frame = m_Time.frameCount;
    bool nextFrame = frame > state.yieldFrame;
    if (instruction.GetKind() == YieldKind::EndOfFrame) {
        // A yield made in Tick of frame 7 resumes at the end of frame 7; one made in the
        // end-of-frame pass of frame 7 resumes at the end of frame 8.
        return endOfFrame && (nextFrame || !state.yieldedAtEndOfFrame);
    }
    // Other waits end only in Tick and in a later frame, so even a wait of 0 seconds takes one
    // frame.
    if (endOfFrame || !nextFrame) {
        return false;
    }
    switch (instruction.GetKind()) {
        case YieldKind::NextFrame:
            return true;
        case YieldKind::Frames:
            // A yield of 3 in frame 10 is ready in frame 13; 0 or less counts as 1.
            return frame - state.yieldFrame >= std::max(1, instruction.GetFrames());
        case YieldKind::ScaledSeconds:
            return m_Time.time - state.waitStart >= instruction.GetSeconds();
        case YieldKind::RealSeconds:
            return m_Clock.Now() - state.waitStart >= instruction.GetSeconds();
        case YieldKind::Until:
            return Evaluate(state, true);
        case YieldKind::While:
            return Evaluate(state, false);
        case YieldKind::Nested:
        case YieldKind::Handle:
            return !IsRunning(state.waitingFor);
        case YieldKind::Operation:
            return instruction.GetOperation() == nullptr || instruction.GetOperation()->IsDone();
        case YieldKind::EndOfFrame:
            break;
    }
    return false;
}

bool RoutineScheduler::Evaluate(State& state, bool expected) {
    const auto& predicate = state.routine.Current().GetPredicate();
    // Without a condition there is nothing to wait for, so the wait counts as over.
    if (!predicate) {
        return true;
    }
    try {
        return predicate() == expected;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine: a wait condition failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine: a wait condition failed");
    }
    // Ends the routine after a throw, so the failing condition is not called and logged again
    // every frame.
    Finish(state);
    return false;
}

void RoutineScheduler::Finish(State& state) {
    if (state.finished) {
        return;
    }
    // Set before anything else, so a nested call for the same routine returns at once.
    state.finished = true;
    m_ById.erase(state.id);
    if (Behaviour* host = state.host.Get()) {
        --host->m_RoutineCount;
    }
    // Only a nested routine is stopped with its parent; one awaited by handle leaves nestedChild
    // at 0 and runs on. If the child has already ended, Stop finds no id and does nothing.
    if (state.nestedChild != 0) {
        Stop(RoutineHandle(state.nestedChild));
    }
    // Ending the frame runs the routine's destructors, which may start or stop others.
    Routine ended = std::move(state.routine);
}

}  // namespace Engine
