#pragma once

#include <string>

#include "data/manager/IPlatformLink.h"

namespace KestinGame {

// The data facade's door to the platform bridge's banner height and the sound manager.
class PlatformLink final : public PelkoParade::QD::IPlatformLink {
public:
    float GetADBannerHeight() const override;
    void PlaySound2D(const std::string& soundName, float volume) override;
};

}  // namespace KestinGame
