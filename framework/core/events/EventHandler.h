#pragma once

#include "framework/core/events/IEventData.h"
#include "framework/core/kernel/Delegate.h"

namespace KavoFramWork {

// A handler of the integer event bus: it takes the payload, which may be null and lives only for
// the dispatch. Bound to an owner and method it equals every handler bound to the same pair.
using EventHandler = Delegate<IEventData*>;

}  // namespace KavoFramWork
