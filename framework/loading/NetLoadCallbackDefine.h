#pragma once

#include "framework/core/kernel/Action.h"
#include "framework/loading/NetLoadFailedArgs.h"
#include "framework/loading/NetLoadSuccessArgs.h"

namespace KavoFramWork {

// The download engine's engine-wide result events, raised once per finished request.
struct NetLoadCallbackDefine {
    static inline Action<NetLoadSuccessArgs> onNetLoadSuccess;
    static inline Action<NetLoadFailedArgs> onNetLoadFailed;
};

}  // namespace KavoFramWork
