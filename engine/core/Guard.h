#pragma once

#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace Engine {

// Runs an engine callback; a failure is logged with the callback's name and goes no further.
template <class Action>
void Guard(const char* what, Action&& action) {
    try {
        action();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " failed");
    }
}

}  // namespace Engine
