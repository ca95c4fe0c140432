#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "framework/core/kernel/Delegate.h"
#include "framework/core/kernel/Subscription.h"

namespace KavoFramWork {

// A multicast callback: handlers run in the order they were added, over the list as it stood
// when the call began (handlers added or removed by a handler take effect from the next call).
// Handlers whose owner was destroyed are skipped; a handler that fails is logged and the others
// still run. Main thread only, like every event of the app.
template <class... Args>
class Action {
public:
    using Handler = Delegate<Args...>;

    Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // Appends a handler; adding an equal one again makes it run twice. Null is ignored.
    void Add(Handler handler) {
        if (handler) {
            State().Append(std::move(handler));
        }
    }
    // Appends the owner's member function.
    template <class T, class M>
    void Add(T* owner, M method) {
        Add(Handler::Bind(owner, method));
    }
    // Removes the handler equal to the given one that was added last; false when none is.
    bool Remove(const Handler& handler) { return m_State && m_State->RemoveLastEqual(handler); }
    template <class T, class M>
    bool Remove(T* owner, M method) {
        return Remove(Handler::Bind(owner, method));
    }
    // Appends a function; it stays until the returned handle is removed or destroyed.
    Subscription Subscribe(typename Handler::Function function) {
        return SubscribeHandler(Handler::From(std::move(function)));
    }
    // The same, dropped also once the owner is destroyed.
    template <class T>
    Subscription Subscribe(T* owner, typename Handler::Function function) {
        return SubscribeHandler(Handler::From(owner, std::move(function)));
    }
    void Clear() {
        if (m_State) {
            m_State->Clear();
        }
    }

    // Whether any handler with a living owner is added.
    bool HasSubscribers() const { return Count() > 0; }
    std::size_t Count() const { return m_State ? m_State->LiveCount() : 0; }

    // Calls every handler with the arguments.
    void Invoke(const Args&... args) const {
        if (!m_State) {
            return;
        }
        // The snapshot keeps the list alive even if a handler destroys this callback.
        std::shared_ptr<const List> snapshot = m_State->Snapshot();
        for (const Entry& entry : *snapshot) {
            if (!entry.handler.IsAlive()) {
                continue;
            }
            try {
                entry.handler(args...);
            } catch (const std::exception& e) {
                Engine::Log::Error(std::string("Action: a handler failed: ") + e.what());
            } catch (...) {
                Engine::Log::Error("Action: a handler failed");
            }
        }
    }
    void operator()(const Args&... args) const { Invoke(args...); }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    // The handler list, copied on write while a call holds it.
    class Handlers final : public Detail::SubscriptionSource {
    public:
        std::uint64_t Append(Handler handler) {
            List& list = Writable();
            std::erase_if(list, [](const Entry& entry) { return !entry.handler.IsAlive(); });
            list.push_back(Entry{++m_NextId, std::move(handler)});
            return m_NextId;
        }
        bool RemoveLastEqual(const Handler& handler) {
            auto found = std::find_if(m_List->rbegin(), m_List->rend(),
                                      [&](const Entry& entry) { return entry.handler == handler; });
            if (found == m_List->rend()) {
                return false;
            }
            std::ptrdiff_t index = std::distance(found, m_List->rend()) - 1;
            List& list = Writable();
            list.erase(list.begin() + index);
            return true;
        }
        void RemoveById(std::uint64_t id) override {
            if (ContainsId(id)) {
                std::erase_if(Writable(), [id](const Entry& entry) { return entry.id == id; });
            }
        }
        bool ContainsId(std::uint64_t id) const override {
            return std::any_of(m_List->begin(), m_List->end(),
                               [id](const Entry& entry) { return entry.id == id; });
        }
        void Clear() { Writable().clear(); }
        std::size_t LiveCount() const {
            return static_cast<std::size_t>(std::count_if(
                m_List->begin(), m_List->end(), [](const Entry& entry) { return entry.handler.IsAlive(); }));
        }
        std::shared_ptr<const List> Snapshot() const { return m_List; }

    private:
        List& Writable() {
            if (m_List.use_count() > 1) {
                m_List = std::make_shared<List>(*m_List);
            }
            return *m_List;
        }

        std::shared_ptr<List> m_List = std::make_shared<List>();
        std::uint64_t m_NextId = 0;
    };

    Handlers& State() {
        if (!m_State) {
            m_State = std::make_shared<Handlers>();
        }
        return *m_State;
    }
    Subscription SubscribeHandler(Handler handler) {
        if (!handler) {
            return {};
        }
        std::uint64_t id = State().Append(std::move(handler));
        return Subscription(std::weak_ptr<Detail::SubscriptionSource>(m_State), id);
    }

    std::shared_ptr<Handlers> m_State;
};

}  // namespace KavoFramWork
