#pragma once

namespace KavoFramWork {

// The kind of a downloaded byte container.
enum class NetFileType : int {
    Assetbundle = 0,
};

}  // namespace KavoFramWork
