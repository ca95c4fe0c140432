#pragma once

namespace KavoFramWork {

// A progress report of a picture load (from the network or not, at its start or not).
struct LoadProgressInfo {
    LoadProgressInfo(bool isNetValue, bool isOnStartValue, float progressValue)
        : isNet(isNetValue), isOnStart(isOnStartValue), progress(progressValue) {}

    bool isNet;
    bool isOnStart;
    float progress;
};

}  // namespace KavoFramWork
