#pragma once

#include <string>

#include "data/manager/IPlatformLink.h"

namespace KestinGame {

// The data layer's door to the platform bridge, the sound manager and the settings' vibration switch.
class PlatformLink final : public PelkoParade::QD::IPlatformLink {
public:
    float GetADBannerHeight() const override;
    void PlaySound2D(const std::string& soundName, float volume) override;
    bool GetShakeSwitch() const override;
    void DeviceVibrate(int level) override;
};

}  // namespace KestinGame
