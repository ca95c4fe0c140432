#pragma once

#include <functional>

namespace PelkoParade::QD {

// What the data layer asks of the remote configuration and the game values built on it (the
// services provide it). Main thread only.
class IRemoteGameValues {
public:
    static constexpr int kDefaultHintCount = 2;

    virtual ~IRemoteGameValues() = default;
    // Starts the remote-configuration client; onReady runs on the main thread once its values
    // are in, and never when they do not come.
    virtual void InitRemoteConfig(std::function<void()> onReady) = 0;
    // Refreshes the game values from the remote values; onFinish runs one frame later.
    virtual void InitGameValues(std::function<void()> onFinish) = 0;
    // The hint count of a new player (the remote "hint_count", default 2).
    virtual int GetHintDefaultValue() const = 0;
};

}  // namespace PelkoParade::QD
