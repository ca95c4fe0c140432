#pragma once

#include <string>

namespace PelkoParade::QD {

// What the data facade asks of the platform bridge and the sound manager. Main thread only.
class IPlatformLink {
public:
    virtual ~IPlatformLink() = default;
    // The height of the shown ad banner in screen pixels; 0 or less when none is shown.
    virtual float GetADBannerHeight() const = 0;
    // Plays a one-shot 2D sound at the volume.
    virtual void PlaySound2D(const std::string& soundName, float volume) = 0;
};

}  // namespace PelkoParade::QD
