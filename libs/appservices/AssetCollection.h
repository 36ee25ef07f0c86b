#pragma once
// A settings asset that is a named, ordered collection of engine objects
// (pictures, sounds, other settings assets), read as an ordinary collection.
// Both fields come from the asset; IsReadOnly is only reported, and Add, Remove
// and Clear change a read-only collection all the same.

#include "libs/appservices/ArgumentException.h"
#include "platform/engine/ScriptableObject.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace HLDN::Core {

template <typename T>
concept NamedObject = requires(const T& t)
{
    {
        t.name()
        } -> std::convertible_to<std::string>;
};

template <NamedObject T>
class AssetCollection : public Platform::Engine::ScriptableObject {
public:
    using Item = std::shared_ptr<T>;
    using const_iterator = typename std::vector<Item>::const_iterator;

    int Count() const { return static_cast<int>(items.size()); }
    bool IsReadOnly() const { return isReadOnly; }

    void Add(const Item& item)
    {
        if (!item) {
            throw ArgumentException("Cannot add a none item to asset collection " + name());
        }
        if (Contains(item)) {
            throw ArgumentException("Item " + std::string(item->name()) + " is already contained by asset collection " +
                                    name());
        }
        items.push_back(item);
    }

    // Removes the first occurrence; false when the item was not a member.
    bool Remove(const Item& item)
    {
        const auto it = std::find(items.begin(), items.end(), item);
        if (it == items.end()) {
            return false;
        }
        items.erase(it);
        return true;
    }

    void Clear() { items.clear(); }

    // Membership of the same object.
    bool Contains(const Item& item) const { return std::find(items.begin(), items.end(), item) != items.end(); }

    // Copies the members into the array from the index on.
    void CopyTo(std::vector<Item>& array, int index) const
    {
        if (index < 0 || static_cast<std::size_t>(index) + items.size() > array.size()) {
            throw ArgumentException("The array from index " + std::to_string(index) + " has no room for " +
                                    std::to_string(items.size()) + " items");
        }
        std::copy(items.begin(), items.end(), array.begin() + index);
    }

    const_iterator begin() const { return items.begin(); }
    const_iterator end() const { return items.end(); }

    // The asset's data.
    void SetItems(std::vector<Item> members) { items = std::move(members); }
    void SetIsReadOnly(bool readOnly) { isReadOnly = readOnly; }

private:
    std::vector<Item> items;
    bool isReadOnly = false;
};

} // namespace HLDN::Core
