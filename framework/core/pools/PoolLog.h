#pragma once

#include <sstream>
#include <string>

#include "engine/log/Log.h"

namespace KavoFramWork {

// The message both pool classes log when an object is pushed twice in a row.
class PoolLog {
public:
    static void PushedTwice(const void* object) {
        std::ostringstream text;
        text << "CSObjectPool error. Trying to push object that is already in the pool, obj = " << object;
        Engine::Log::Error(text.str());
    }
};

}  // namespace KavoFramWork
