#pragma once

#include <functional>
#include <vector>

namespace KavoFramWork {

// A ring-buffer queue that grows by half when full; it holds at most capacity - 1 elements
// before growing. Not locked.
template <class T>
class MyLoopQueue {
public:
    MyLoopQueue() : MyLoopQueue(4) {}
    // The capacity must be at least 2.
    explicit MyLoopQueue(int capacity) : m_data(static_cast<std::size_t>(capacity)), m_capacity(capacity) {}

    int Capacity() const { return m_capacity; }
    int Size() const { return (m_tailIndex + m_capacity - m_headIndex) % m_capacity; }

    // Grows the ring when it is full, keeping the order from slot 0.
    void Expansion() {
        if (m_headIndex != (m_tailIndex + 1) % m_capacity) {
            return;
        }
        int newCapacity = static_cast<int>(static_cast<float>(m_capacity) * 1.5f);
        std::vector<T> grown(static_cast<std::size_t>(newCapacity));
        int count = 0;
        Show([&](const T& item) { grown[static_cast<std::size_t>(count++)] = item; });
        m_data = std::move(grown);
        m_headIndex = 0;
        m_tailIndex = m_capacity - 1;
        m_capacity = newCapacity;
    }
    void push(T data) {
        Expansion();
        m_data[static_cast<std::size_t>(m_tailIndex)] = std::move(data);
        m_tailIndex = (m_tailIndex + 1) % m_capacity;
    }
    // Removes and returns the head; the default value when empty.
    T Pop() {
        if (m_headIndex == m_tailIndex) {
            return T{};
        }
        T head = m_data[static_cast<std::size_t>(m_headIndex)];
        m_headIndex = (m_headIndex + 1) % m_capacity;
        return head;
    }
    // Calls the function with every element, head first.
    void Show(const std::function<void(const T&)>& func) const {
        for (int i = m_headIndex; i != m_tailIndex; i = (i + 1) % m_capacity) {
            func(m_data[static_cast<std::size_t>(i)]);
        }
    }

private:
    int m_headIndex = 0;
    int m_tailIndex = 0;
    std::vector<T> m_data;
    int m_capacity;
};

}  // namespace KavoFramWork
