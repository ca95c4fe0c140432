#pragma once

namespace KavoFramWork {

// The kind of path a caller hands the file loader.
enum class FilePathType : int {
    url_PackagedAssets_sub = 0,
    url_Persistent_sub = 1,
    url_Persistent_full = 2,
    url_Persistent_full_force = 3,
    Persistent_full = 4,
};

}  // namespace KavoFramWork
