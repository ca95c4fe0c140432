#pragma once

#include "framework/core/kernel/Singleton.h"
#include "framework/loading/INetLoadDecoder.h"

namespace KavoFramWork {

// The process-wide decoder of downloaded files: asset bundles come in the picture-data container.
class DataDecodeAgent final : public Singleton<DataDecodeAgent>, public INetLoadDecoder {
public:
    // The container's payload for Assetbundle; none for any other type or unreadable bytes.
    std::optional<Bytes> DecodeBytes(const Bytes& bytes, NetFileType fileType) override;

private:
    friend class Singleton<DataDecodeAgent>;
    DataDecodeAgent() = default;
};

}  // namespace KavoFramWork
