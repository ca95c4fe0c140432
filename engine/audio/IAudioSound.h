#pragma once

#include <cstddef>

namespace Engine {

// A sound an audio backend decoded for its open device, held by its clip. Destroying it stops the
// channels that play it.
class IAudioSound {
public:
    virtual ~IAudioSound() = default;

    // The length of its PCM in the device's format, in bytes.
    virtual std::size_t GetByteCount() const = 0;
};

}  // namespace Engine
