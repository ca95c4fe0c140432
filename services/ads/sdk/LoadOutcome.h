#pragma once

namespace AdsSdk {

// How one scripted ad load ends: loaded or no fill, after the delay in real seconds.
struct LoadOutcome {
    static constexpr float kDefaultDelaySeconds = 0.5f;

    bool loads = true;
    float delaySeconds = kDefaultDelaySeconds;
};

}  // namespace AdsSdk
