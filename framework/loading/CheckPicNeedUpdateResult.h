#pragma once

namespace KavoFramWork {

// Whether a picture's file must be fetched again, and whether the picture is built into the app.
struct CheckPicNeedUpdateResult {
    bool needUpdate = false;
    bool isLocal = false;
};

}  // namespace KavoFramWork
