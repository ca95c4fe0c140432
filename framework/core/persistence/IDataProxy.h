#pragma once

namespace KavoFramWork {

// What the data loader calls on every data proxy.
class IDataProxy {
public:
    virtual ~IDataProxy() = default;
    // Called once when the proxy is made.
    virtual void Init() = 0;
    // Starts reading the proxy's data; the proxy reports done when it is ready.
    virtual void Load() = 0;
};

}  // namespace KavoFramWork
