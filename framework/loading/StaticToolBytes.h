#pragma once

#include <optional>

#include "framework/core/crypto/Bytes.h"

namespace KavoFramWork {

// The byte-codec front ends of the static toolbox, on one shared codec. Main thread only.
class StaticToolBytes {
public:
    // The bytes wrapped in the picture-data container by the shared byte codec.
    static Bytes EnCode_BF(const Bytes& bytes);
    // The payload of a picture-data container by the shared byte codec; none when it cannot be read.
    static std::optional<Bytes> DeCode_BF(const Bytes& bytes);
};

}  // namespace KavoFramWork
