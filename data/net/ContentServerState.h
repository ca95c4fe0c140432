#pragma once

#include "framework/core/kernel/Action.h"

namespace PelkoParade::QD {

// Whether the content server answers, as the player sees it: reachable until a content request
// gets no usable reply (no network, no connection, a time-out, an error status, a body that is no
// JSON object or yields no reply record), and reachable again once one does. Main thread only.
class ContentServerState {
public:
    static bool IsReachable() { return s_Reachable; }
    // Notes the outcome of one content request; a change is announced.
    static void Record(bool answered);
    // Back to reachable without an announcement, as at the start of a run.
    static void Reset() { s_Reachable = true; }

    // Raised when IsReachable changes.
    static inline KavoFramWork::Action<> onChanged;

private:
    static inline bool s_Reachable = true;
};

}  // namespace PelkoParade::QD
