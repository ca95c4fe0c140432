#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace KavoFramWork {

// A binary heap stored from index 1, ordered by the caller's comparison: Judge(a, b) answers -1
// when a must sit below b. The element no other ranks above is at the top. Not locked.
template <class T>
class MaxHeap {
public:
    using Judge = std::function<int(const T&, const T&)>;

    explicit MaxHeap(Judge judgeFunc) : MaxHeap(4, std::move(judgeFunc)) {}
    MaxHeap(int count, Judge judgeFunc)
        : m_capacity(std::max(count, 2)),
          m_data(static_cast<std::size_t>(m_capacity)),
          func0(std::move(judgeFunc)) {}

    // Adds the element, growing by half when no slot is free.
    void Push(T data) {
        if (m_capacity == m_size + 1) {
            m_capacity = static_cast<int>(static_cast<float>(m_capacity) * 1.5f);
            m_data.resize(static_cast<std::size_t>(m_capacity));
        }
        int index = ++m_size;
        m_data[index] = std::move(data);
        while (index > 1 && func0(m_data[index / 2], m_data[index]) == -1) {
            std::swap(m_data[index / 2], m_data[index]);
            index /= 2;
        }
    }
    // Removes and returns the top; the default value when empty.
    T Pop() {
        if (m_size < 1) {
            return T{};
        }
        T top = m_data[1];
        int hole = 1;
        int size = m_size;
        while (2 * hole + 1 <= size) {
            int left = 2 * hole;
            int child = func0(m_data[left], m_data[left + 1]) < 0 ? left + 1 : left;
            m_data[hole] = m_data[child];
            hole = child;
        }
        if (2 * hole <= size) {
            m_data[hole] = m_data[2 * hole];
            hole *= 2;
        }
        m_data[hole] = m_data[size];
        while (hole >= 3 && func0(m_data[hole / 2], m_data[hole]) == -1) {
            std::swap(m_data[hole / 2], m_data[hole]);
            hole /= 2;
        }
        m_size = size - 1;
        return top;
    }
    void Clear() {
        while (m_size > 0) {
            Pop();
        }
        m_size = 0;
    }
    int Size() const { return m_size; }
    int Capacity() const { return m_capacity; }

private:
    int m_capacity;
    int m_size = 0;
    std::vector<T> m_data;
    Judge func0;
};

}  // namespace KavoFramWork
