#pragma once

#include <atomic>

namespace Engine {

// Counts the live objects that hold one, per tag type: a member that counts itself in and out.
template <class Tag>
class LiveCounter {
public:
    LiveCounter() { ++s_Count; }
    LiveCounter(const LiveCounter&) { ++s_Count; }
    LiveCounter& operator=(const LiveCounter&) = default;
    ~LiveCounter() { --s_Count; }

    static int Count() { return s_Count.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<int> s_Count{0};
};

}  // namespace Engine
