#include "framework/core/kernel/Subscription.h"

#include <utility>

namespace KavoFramWork {

Subscription::Subscription(Subscription&& other) noexcept
    : m_Source(std::move(other.m_Source)), m_Id(std::exchange(other.m_Id, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Unsubscribe();
        m_Source = std::move(other.m_Source);
        m_Id = std::exchange(other.m_Id, 0);
    }
    return *this;
}

void Subscription::Unsubscribe() {
    if (std::shared_ptr<Detail::SubscriptionSource> source = m_Source.lock()) {
        source->RemoveById(m_Id);
    }
    m_Source.reset();
    m_Id = 0;
}

bool Subscription::IsActive() const {
    std::shared_ptr<Detail::SubscriptionSource> source = m_Source.lock();
    return source && source->ContainsId(m_Id);
}

}  // namespace KavoFramWork
