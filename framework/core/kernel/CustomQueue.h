#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace KavoFramWork {

// A list-backed queue (head at index 0) that also inserts anywhere and finds by predicate.
// Not locked: one thread at a time.
template <class T>
class CustomQueue {
public:
    using Match = std::function<bool(const T&)>;

    // The element at the index (0 = head); the index must lie within the queue.
    T& operator[](std::size_t index) { return m_List[index]; }
    const T& operator[](std::size_t index) const { return m_List[index]; }
    std::size_t Count() const { return m_List.size(); }

    void Enqueue(T obj) { m_List.push_back(std::move(obj)); }
    void InsertToFirst(T obj) { m_List.insert(m_List.begin(), std::move(obj)); }
    // Inserts at the index, which must lie within 0 .. Count.
    void Insert(std::size_t index, T item) {
        m_List.insert(m_List.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    }
    // Removes and returns the head; the default value when empty.
    T Dequeue() {
        if (m_List.empty()) {
            return T{};
        }
        T head = std::move(m_List.front());
        m_List.erase(m_List.begin());
        return head;
    }
    // The head without removing it; the default value when empty.
    T Peek() const { return m_List.empty() ? T{} : m_List.front(); }
    void Clear() { m_List.clear(); }
    bool Exist(const Match& match) const { return std::any_of(m_List.begin(), m_List.end(), match); }
    // The first element from the head that matches; the default value when none does.
    T Find(const Match& match) const {
        auto found = std::find_if(m_List.begin(), m_List.end(), match);
        return found != m_List.end() ? *found : T{};
    }
    // Removes and returns the first match; the default value when none does.
    T FindAndRemove(const Match& match) {
        auto found = std::find_if(m_List.begin(), m_List.end(), match);
        if (found == m_List.end()) {
            return T{};
        }
        T removed = std::move(*found);
        m_List.erase(found);
        return removed;
    }

private:
    std::vector<T> m_List;
};

}  // namespace KavoFramWork
