#pragma once

namespace KavoFramWork {

// What the abort handle of a wrapped HTTP request is asked to do.
enum class RequestAction : int { Abort = 0 };

}  // namespace KavoFramWork
