#pragma once
// First in, first out; the front is position 0. Values compare with their own
// equality, so a queue of pointers or optionals can hold and find "none".

#include <stdexcept>
#include <vector>

namespace Mirabon::Zovudedu::Utilities {

template <typename T>
class SimpleQueue {
public:
    SimpleQueue() = default;
    SimpleQueue(const SimpleQueue& other) = default;
    SimpleQueue& operator=(const SimpleQueue& other) = default;

    // The underlying list itself, not a copy.
    std::vector<T>& Values() { return _Values; }
    const std::vector<T>& Values() const { return _Values; }
    int Count() const { return static_cast<int>(_Values.size()); }

    const T& operator[](int index) const { return _Values.at(Checked(index)); }
    T& operator[](int index) { return _Values.at(Checked(index)); }

    void Enqueue(T value) { _Values.push_back(std::move(value)); }
    T Dequeue()
    {
        if (_Values.empty()) {
            throw std::out_of_range("SimpleQueue: Dequeue on an empty queue");
        }
        T front = std::move(_Values.front());
        _Values.erase(_Values.begin());
        return front;
    }
    void Clear() { _Values.clear(); }
    bool Contains(const T& value) const { return IndexOfValue(value) != -1; }
    std::vector<T> ToArray() const { return _Values; }

    static bool Equals(const T& o1, const T& o2) { return o1 == o2; }

private:
    static std::size_t Checked(int index)
    {
        if (index < 0) {
            throw std::out_of_range("SimpleQueue: negative index");
        }
        return static_cast<std::size_t>(index);
    }
    int IndexOfValue(const T& value) const
    {
        for (std::size_t i = 0; i < _Values.size(); ++i) {
            if (Equals(_Values[i], value)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    std::vector<T> _Values;
};

} // namespace Mirabon::Zovudedu::Utilities
