#pragma once

namespace KavoFramWork {

// Where a list item is: idle in its view's pool, out of the chain until the end of the frame, or
// shown in the chain.
enum class ItemStatus { Standby = 0, WaitRecycle = 1, Using = 2 };

}  // namespace KavoFramWork
