#pragma once
// A first-in first-out queue that never holds more than its capacity: a new item
// at a full queue pushes out the oldest ones first.

#include <cstddef>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

namespace Mirabon::Analytics::AmplitudeWeb {

template <class T>
class CappedQueue {
public:
    // A capacity below 1 could never take an item: it is refused.
    explicit CappedQueue(int capacity_) : capacity(capacity_)
    {
        if (capacity < 1) {
            throw std::invalid_argument("A capped queue needs a capacity of at least 1, not " +
                                        std::to_string(capacity));
        }
    }

    // Raised when an item comes to a full queue, before the oldest items go.
    std::function<void()> OnCapacityReached;

    void Enqueue(T item)
    {
        if (Count() >= capacity) {
            if (OnCapacityReached) {
                OnCapacityReached();
            }
            while (Count() >= capacity) {
                m_Items.pop_front();
            }
        }
        m_Items.push_back(std::move(item));
    }

    T Dequeue()
    {
        if (m_Items.empty()) {
            throw std::out_of_range("Queue empty.");
        }
        T item = std::move(m_Items.front());
        m_Items.pop_front();
        return item;
    }

    // Removes that many items from the head, one by one.
    void Dequeue(int amount)
    {
        for (int i = 0; i < amount; ++i) {
            Dequeue();
        }
    }

    template <class Range>
    void AddRange(const Range& items)
    {
        for (const auto& item : items) {
            Enqueue(item);
        }
    }

    // Removes every item the predicate holds for, keeping the others in order.
    template <class Predicate>
    std::size_t RemoveAll(Predicate predicate)
    {
        const std::size_t before = m_Items.size();
        std::erase_if(m_Items, predicate);
        return before - m_Items.size();
    }

    int Capacity() const { return capacity; }
    int Count() const { return static_cast<int>(m_Items.size()); }
    bool Empty() const { return m_Items.empty(); }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

private:
    int capacity;
    std::deque<T> m_Items;
};

} // namespace Mirabon::Analytics::AmplitudeWeb
