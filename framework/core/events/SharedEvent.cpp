/*
 * Keeps handlers under numeric ids in a mutex-guarded list and calls them from a copy, so the lock
 * is not held while a handler runs.
 */
#include "framework/core/events/SharedEvent.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace KavoFramWork {

Subscription SharedEvent::Subscribe(Handler handler) {
    if (!handler) {
        return {};
    }
    std::uint64_t id = m_State->Append(std::move(handler));
    // The handle holds the list weakly, so an outstanding subscription does not keep it alive.
    return Subscription(std::weak_ptr<Detail::SubscriptionSource>(m_State), id);
}

void SharedEvent::Invoke() const {
    // Working on a copy lets a handler subscribe or unsubscribe without deadlocking on the
    // non-recursive mutex. A handler removed during the call still runs if it was copied.
    for (const Handler& handler : m_State->Snapshot()) {
        try {
            handler();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("SharedEvent: a handler failed: ") + e.what());
        }
    }
}

std::uint64_t SharedEvent::Handlers::Append(Handler handler) {
    std::lock_guard lock(m_Lock);
    // Incrementing first makes the first id 1.
    m_List.emplace_back(++m_NextId, std::move(handler));
    return m_NextId;
}

void SharedEvent::Handlers::RemoveById(std::uint64_t id) {
    std::lock_guard lock(m_Lock);
    std::erase_if(m_List, [id](const auto& entry) { return entry.first == id; });
}

bool SharedEvent::Handlers::ContainsId(std::uint64_t id) const {
    std::lock_guard lock(m_Lock);
    return std::any_of(m_List.begin(), m_List.end(), [id](const auto& entry) { return entry.first == id; });
}

std::size_t SharedEvent::Handlers::Count() const {
    std::lock_guard lock(m_Lock);
    return m_List.size();
}

std::vector<SharedEvent::Handler> SharedEvent::Handlers::Snapshot() const {
    std::lock_guard lock(m_Lock);
    std::vector<Handler> handlers;
    for (const auto& entry : m_List) {
        handlers.push_back(entry.second);
    }
    return handlers;
}

}  // namespace KavoFramWork
