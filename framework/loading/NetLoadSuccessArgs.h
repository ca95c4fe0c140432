#pragma once

#include <string>

namespace KavoFramWork {

// A download that brought bytes: its real load time, byte count, full URL and CDN.
struct NetLoadSuccessArgs {
    float loadTime = 0.0f;
    int loadByteCount = 0;
    std::string url;
    int cdnIndex = 0;
    bool isUseCDN = false;
};

}  // namespace KavoFramWork
