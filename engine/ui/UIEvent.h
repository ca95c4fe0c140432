#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace Engine {

// The listeners of a control's event (a click, a value change). Listeners added or removed while
// it is raised take effect at the next raise; one that throws is logged and the others still run.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Adds a listener; the id removes it.
    int AddListener(Listener listener) {
        m_Listeners.emplace_back(++m_NextId, std::move(listener));
        return m_NextId;
    }
    void RemoveListener(int id) {
        std::erase_if(m_Listeners, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { m_Listeners.clear(); }
    std::size_t GetListenerCount() const { return m_Listeners.size(); }

    // Calls every listener in the order added.
    void Invoke(Args... args) const {
        auto listeners = m_Listeners;
        for (auto& [id, listener] : listeners) {
            try {
                listener(args...);
            } catch (const std::exception& error) {
                Log::Error(std::string("UIEvent: a listener failed: ") + error.what());
            }
        }
    }

private:
    std::vector<std::pair<int, Listener>> m_Listeners;
    int m_NextId = 0;
};

}  // namespace Engine
