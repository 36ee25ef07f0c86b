#pragma once
// Key/value pairs kept in ascending alphabetical order of the keys' texts.
// Keys that the order finds equal are refused.

#include "game/foundation/utilities/AlphabeticalComparer.h"
#include "game/foundation/utilities/InvalidOperationException.h"

#include <stdexcept>
#include <vector>

namespace Mirabon::Zovudedu::Utilities {

template <typename K, typename V>
class SimpleSortedList {
public:
    static inline const AlphabeticalComparer Default{};

    std::vector<V>& Values() { return _Values; }
    const std::vector<V>& Values() const { return _Values; }
    const std::vector<K>& Keys() const { return _Keys; }
    int Count() const { return static_cast<int>(_Keys.size()); }

    const V& operator[](const K& key) const { return _Values.at(Position(key)); }
    V& operator[](const K& key) { return _Values.at(Position(key)); }

    bool ContainsKey(const K& key) const { return IndexOfKey(key) != -1; }

    // Goes before the first key that sorts after it; an equal key throws and
    // leaves the list as it was.
    void Add(const K& key, V value)
    {
        std::size_t at = 0;
        for (; at < _Keys.size(); ++at) {
            const int c = Default.Compare(key, _Keys[at]);
            if (c == 0) {
                throw InvalidOperationException("Unsupported duplicate keys");
            }
            if (c > 0) {
                break;
            }
        }
        _Keys.insert(_Keys.begin() + static_cast<std::ptrdiff_t>(at), key);
        _Values.insert(_Values.begin() + static_cast<std::ptrdiff_t>(at), std::move(value));
    }

    template <typename A, typename B>
    static bool Equals(const A& o1, const B& o2)
    {
        return o1 == o2;
    }

private:
    int IndexOfKey(const K& key) const
    {
        for (std::size_t i = 0; i < _Keys.size(); ++i) {
            if (Equals(_Keys[i], key)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    std::size_t Position(const K& key) const
    {
        const int i = IndexOfKey(key);
        if (i < 0) {
            throw std::out_of_range("SimpleSortedList: key not found");
        }
        return static_cast<std::size_t>(i);
    }

    std::vector<K> _Keys;
    std::vector<V> _Values;
};

} // namespace Mirabon::Zovudedu::Utilities
