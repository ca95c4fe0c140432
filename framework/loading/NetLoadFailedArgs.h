#pragma once

#include <string>

namespace KavoFramWork {

// A download that ended without bytes: its full URL, CDN and how it failed.
struct NetLoadFailedArgs {
    enum class FailedType : int { LoadFailed = 0, Timeout = 1, Abort = 2 };

    std::string url;
    int cdnIndex = 0;
    bool isUseCDN = false;
    FailedType type = FailedType::LoadFailed;
};

}  // namespace KavoFramWork
