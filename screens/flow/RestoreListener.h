#pragma once

#include <vector>

#include "framework/core/kernel/Singleton.h"
#include "framework/core/kernel/Subscription.h"

namespace PelkoParade::UI {

// The toasts around a restore of purchases: "Checking…" when one starts, then whether a
// subscription was restored once the purchase record reports the level. Main thread only.
class RestoreListener final : public KavoFramWork::Singleton<RestoreListener> {
public:
    static constexpr float kTipSeconds = 2.0f;

    // Whether a restore is running.
    bool Start() const { return m_start; }
    void StartRestore();
    void EndRestore();

protected:
    void OnInit() override;

private:
    friend class KavoFramWork::Singleton<RestoreListener>;
    RestoreListener() = default;

    bool m_start = false;
    std::vector<KavoFramWork::Subscription> m_subscriptions;
};

}  // namespace PelkoParade::UI
