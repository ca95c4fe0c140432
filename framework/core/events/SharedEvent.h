#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "framework/core/kernel/Subscription.h"

namespace KavoFramWork {

// A multicast callback without arguments whose handlers may be added and removed from any
// thread. A call runs the handlers that were added when it began, outside the lock.
class SharedEvent {
public:
    using Handler = std::function<void()>;

    // Adds a handler; it stays until the returned handle is removed or destroyed. Null is ignored.
    Subscription Subscribe(Handler handler);
    // Whether any handler is added.
    bool HasSubscribers() const { return m_State->Count() > 0; }
    // Calls every handler in the order they were added.
    void Invoke() const;

private:
    class Handlers final : public Detail::SubscriptionSource {
    public:
        std::uint64_t Append(Handler handler);
        void RemoveById(std::uint64_t id) override;
        bool ContainsId(std::uint64_t id) const override;
        std::size_t Count() const;
        std::vector<Handler> Snapshot() const;

    private:
        mutable std::mutex m_Lock;
        std::vector<std::pair<std::uint64_t, Handler>> m_List;
        std::uint64_t m_NextId = 0;
    };

    std::shared_ptr<Handlers> m_State = std::make_shared<Handlers>();
};

}  // namespace KavoFramWork
