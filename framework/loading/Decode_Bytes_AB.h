#pragma once

#include "framework/loading/IDecode_Bytes_AssetBundle.h"

namespace KavoFramWork {

// The picture-data container codec behind the asset-bundle interface.
class Decode_Bytes_AB : public IDecode_Bytes_AssetBundle {
public:
    // A new container around the bytes.
    Bytes Encode(const Bytes& bytes) override;
    // The payload of a container; none when it cannot be read.
    std::optional<Bytes> Decode(const Bytes& bytes) override;
};

}  // namespace KavoFramWork
