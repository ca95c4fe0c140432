#pragma once

#include <any>
#include <map>
#include <optional>

#include "engine/routine/Routine.h"
#include "framework/core/IEventData.h"
#include "framework/core/TEventData.h"

namespace KavoFramWork {

// The framework's static toolbox (the part of it that the routines and the event bus use).
// Main thread only.
class StaticTool {
public:
    // The shared wait of that many scaled seconds, one per distinct value, kept for the process.
    static const Engine::WaitForSeconds& GetYieldInstruction(float seconds);
    // The value boxed in a bus payload as T; none when the payload is none, holds nothing or
    // holds another type.
    template <class T>
    static std::optional<T> Translate(IEventData* data) {
        auto* boxed = dynamic_cast<TEventData*>(data);
        if (boxed == nullptr) {
            return std::nullopt;
        }
        if (const T* value = std::any_cast<T>(&boxed->Data)) {
            return *value;
        }
        return std::nullopt;
    }

private:
    static inline std::map<float, Engine::WaitForSeconds>* dic_yi = nullptr;
};

}  // namespace KavoFramWork
