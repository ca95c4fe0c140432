#pragma once

namespace KavoFramWork {

// Why a download failed, derived from its error text.
enum class LoadFailedReason : int {
    Noerror = 0,
    UnknowError = 1,
    Abort = 2,
    Timeout = 3,
    A404Before = 4,
    NoNet = 5,
};

}  // namespace KavoFramWork
