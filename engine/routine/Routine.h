#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/routine/YieldInstruction.h"

namespace Engine {

// A frame-stepped routine written as a C++ coroutine: each co_await yields one instruction.
// It does nothing until it is started on a host or stepped by hand with MoveNext.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        YieldInstruction current;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        template <class T>
        std::suspend_always await_transform(T&& instruction) {
            current = YieldInstruction(std::forward<T>(instruction));
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(m_Handle); }
    bool IsDone() const { return !m_Handle || m_Handle.done(); }
    // Runs one step. True when the routine yielded (see Current), false when it has ended.
    // A step that throws is logged and ends the routine.
    bool MoveNext();
    YieldInstruction& Current() { return m_Handle.promise().current; }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_Handle(handle) {}
    std::coroutine_handle<promise_type> m_Handle;
};

}  // namespace Engine
