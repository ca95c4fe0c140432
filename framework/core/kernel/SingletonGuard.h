#pragma once

#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace KavoFramWork {

// Runs a singleton's one-time initialisation; a failure is logged and goes no further.
class SingletonGuard {
public:
    template <class Action>
    static void Run(const std::string& typeName, Action&& action) {
        try {
            action();
        } catch (const std::exception& e) {
            Engine::Log::Error(typeName + ": OnInit() error! msg = " + e.what());
        } catch (...) {
            Engine::Log::Error(typeName + ": OnInit() error!");
        }
    }
};

}  // namespace KavoFramWork
