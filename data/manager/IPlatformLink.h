#pragma once

#include <string>

namespace PelkoParade::QD {

// What the data facade and the jigsaw game ask of the platform bridge, the sound manager and the
// vibration switch. Main thread only.
class IPlatformLink {
public:
    virtual ~IPlatformLink() = default;
    // The height of the shown ad banner in screen pixels; 0 or less when none is shown.
    virtual float GetADBannerHeight() const = 0;
    // Plays a one-shot 2D sound at the volume.
    virtual void PlaySound2D(const std::string& soundName, float volume) = 0;
    // Whether the player's vibration switch is on.
    virtual bool GetShakeSwitch() const = 0;
    // Asks the device to vibrate at the level (1 to 4).
    virtual void DeviceVibrate(int level) = 0;
};

}  // namespace PelkoParade::QD
