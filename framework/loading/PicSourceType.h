#pragma once

#include <string>

namespace KavoFramWork {

// Where a picture texture comes from: Default, or a UI image taken unchanged once it is on disk
// (no MD5 check, no MD5 record).
enum class PicSourceType : int {
    Default = 0,
    ExistNotUpdated = 1,
};

// The source type's name.
inline std::string ToString(PicSourceType type) {
    return type == PicSourceType::ExistNotUpdated ? "ExistNotUpdated" : "Default";
}

}  // namespace KavoFramWork
