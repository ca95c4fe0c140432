/*
 * Owns one coroutine frame and destroys it with the routine or when another is moved in; MoveNext
 * resumes it up to its next yield or its end.
 */
#include "engine/routine/Routine.h"

#include <stdexcept>
#include <string>

#include "engine/log/Log.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_Handle) {
            m_Handle.destroy();
        }
        m_Handle = std::exchange(other.m_Handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_Handle) {
        m_Handle.destroy();
    }
}

bool Routine::MoveNext() {
    if (IsDone()) {
        return false;
    }
    m_Handle.resume();
    // The promise stored what the step threw. Exchanging it for null reports it once, and the
    // coroutine is already at its final suspend.
    if (std::exception_ptr error = std::exchange(m_Handle.promise().error, nullptr)) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Error(std::string("Routine: a step failed: ") + e.what());
        } catch (...) {
            Log::Error("Routine: a step failed");
        }
        return false;
    }
    return !m_Handle.done();
}

}  // namespace Engine
