#pragma once

#include "framework/loading/IDecode_Bytes.h"

namespace KavoFramWork {

// The byte codec of the picture-data container (AssetbundleDataParser).
class Decode_Bytes : public IDecode_Bytes {
public:
    // A new container around the bytes.
    Bytes Encode(const Bytes& bytes) override;
    // The payload of a container; none when it cannot be read.
    std::optional<Bytes> Decode(const Bytes& bytes) override;
};

}  // namespace KavoFramWork
