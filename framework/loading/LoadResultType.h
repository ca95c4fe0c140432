#pragma once

namespace KavoFramWork {

// The result code the file and texture loaders hand to their callers.
enum class LoadResultType : int {
    Success = 0,
    Failed = 1,
    Failed_NetLoadingTimeout = 2,
    Failed_NetLoadingAbort = 3,
    Failed_LocalLoadingAbort = 4,
};

}  // namespace KavoFramWork
