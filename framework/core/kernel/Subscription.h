#pragma once

#include <cstdint>
#include <memory>

namespace KavoFramWork {

namespace Detail {
// What a subscription needs of the multicast callback that made it.
class SubscriptionSource {
public:
    virtual ~SubscriptionSource() = default;
    virtual void RemoveById(std::uint64_t id) = 0;
    virtual bool ContainsId(std::uint64_t id) const = 0;
};
}  // namespace Detail

// The handle of one handler added to a multicast callback: removing it or destroying the handle
// takes the handler out. It outlives the callback safely (it then reads inactive).
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::SubscriptionSource> source, std::uint64_t id)
        : m_Source(std::move(source)), m_Id(id) {}
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Unsubscribe(); }

    // Takes the handler out of its callback; nothing when it is already out.
    void Unsubscribe();
    // Whether the callback still holds the handler.
    bool IsActive() const;

private:
    std::weak_ptr<Detail::SubscriptionSource> m_Source;
    std::uint64_t m_Id = 0;
};

}  // namespace KavoFramWork
