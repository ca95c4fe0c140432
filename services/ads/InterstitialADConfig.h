#pragma once

namespace KestinGame {

// One row of the interstitial cool-down table: from `day` finished pictures on, `cooldownTime` s.
struct InterstitialADConfig {
    int day = 0;
    int cooldownTime = 0;

    bool operator==(const InterstitialADConfig&) const = default;
};

}  // namespace KestinGame
