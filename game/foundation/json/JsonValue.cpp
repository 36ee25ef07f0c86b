/*
 * Implements a JSON object as a vector of entries in insertion order, with a hash index beside it
 * once there are more than kLinearLimit entries. The index holds positions in the vector, so each
 * change to the vector must keep it in step: Set adds to it or rebuilds it, and Remove rebuilds
 * it. An empty index means that lookups scan the vector. The type names at the end serve error
 * messages.
 */
#include "game/foundation/json/JsonValue.h"

#include <functional>
#include <iterator>

namespace Mirabon::Zovudedu::Json {

// Goes through Set, so a repeated key keeps its first position and takes the last value.
JsonObject::JsonObject(std::initializer_list<Entry> entries)
{
    m_Entries.reserve(entries.size());
    for (const Entry& e : entries) {
        Set(e.first, e.second);
    }
}

// Gives the entry's position, or -1 when the key is absent.
std::ptrdiff_t JsonObject::IndexOf(std::string_view key) const
{
    if (m_Index.empty()) {
        for (std::size_t i = 0; i < m_Entries.size(); ++i) {
            if (m_Entries[i].first == key) {
                return static_cast<std::ptrdiff_t>(i);
            }
        }
        return -1;
    }
    // The capacity is a power of two, so the mask replaces a modulo. At least half of the slots
    // are empty, which guarantees that the probe below ends.
    const std::size_t mask = m_Index.size() - 1;
    for (std::size_t slot = std::hash<std::string_view>{}(key)&mask;; slot = (slot + 1) & mask) {
        const std::uint32_t at = m_Index[slot];
        // An empty slot ends the probe chain. Clearing a single slot could therefore hide keys
        // placed after it, so Remove rebuilds the index.
        if (at == kEmptySlot) {
            return -1;
        }
        if (m_Entries[at].first == key) {
            return static_cast<std::ptrdiff_t>(at);
        }
    }
}

// Needs an index with a free slot and a key that is not in it yet; it does not look for
// duplicates.
void JsonObject::IndexInsert(std::size_t entry)
{
    const std::size_t mask = m_Index.size() - 1;
    std::size_t slot = std::hash<std::string_view>{}(m_Entries[entry].first) & mask;
    while (m_Index[slot] != kEmptySlot) {
        slot = (slot + 1) & mask;
    }
    m_Index[slot] = static_cast<std::uint32_t>(entry);
}

void JsonObject::Reindex()
{
    m_Index.clear();
    if (m_Entries.size() <= kLinearLimit) {
        return;
    }
    // At least two slots per entry keep probe chains short. If 40 entries need an index, they ask
    // for 80 slots and the capacity goes 32, 64, 128.
    std::size_t capacity = 32;
    while (capacity < m_Entries.size() * 2) {
        capacity *= 2;
    }
    m_Index.assign(capacity, kEmptySlot);
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        IndexInsert(i);
    }
}

const JsonValue* JsonObject::Find(std::string_view key) const
{
    const std::ptrdiff_t i = IndexOf(key);
    return i < 0 ? nullptr : &m_Entries[static_cast<std::size_t>(i)].second;
}

JsonValue* JsonObject::Find(std::string_view key)
{
    const std::ptrdiff_t i = IndexOf(key);
    return i < 0 ? nullptr : &m_Entries[static_cast<std::size_t>(i)].second;
}

// The returned reference points into the vector, so a later insertion or removal can invalidate
// it.
JsonValue& JsonObject::Set(std::string key, JsonValue value)
{
    if (JsonValue* existing = Find(key)) {
        *existing = std::move(value);
        return *existing;
    }
    m_Entries.emplace_back(std::move(key), std::move(value));
    if (m_Entries.size() > kLinearLimit) {
        // The new entry is already counted here. A rebuild covers it, so only the other branch
        // inserts it by itself.
        if (m_Index.size() < m_Entries.size() * 2) {
            Reindex();
        } else {
            IndexInsert(m_Entries.size() - 1);
        }
    }
    return m_Entries.back().second;
}

// Moves the entries out of the range, leaving the caller's strings and values in a moved-from
// state.
void JsonObject::Append(std::vector<Entry>::iterator first, std::vector<Entry>::iterator last)
{
    const auto count = static_cast<std::size_t>(last - first);
    if (m_Entries.empty() && count <= kLinearLimit) {
        // The reader's common case: a small object, usually without repeated keys.
        bool repeated = false;
        // Comparing all pairs is cheap because the count is at most kLinearLimit.
        for (auto a = first; a != last && !repeated; ++a) {
            for (auto b = first; b != a; ++b) {
                if (b->first == a->first) {
                    repeated = true;
                    break;
                }
            }
        }
        if (!repeated) {
            // No index is needed at this size, so the entries can bypass Set.
            m_Entries.assign(std::make_move_iterator(first), std::make_move_iterator(last));
            return;
        }
    }
    m_Entries.reserve(m_Entries.size() + count);
    for (auto it = first; it != last; ++it) {
        // Set resolves repeats: a:1, b:2, a:3 ends as a:3, b:2.
        Set(std::move(it->first), std::move(it->second));
    }
}

bool JsonObject::Remove(std::string_view key)
{
    const std::ptrdiff_t i = IndexOf(key);
    if (i < 0) {
        return false;
    }
    m_Entries.erase(m_Entries.begin() + i);
    // Erasing moves each later entry down by one, which makes their indexed positions stale.
    Reindex();
    return true;
}

// Order counts: the same members inserted in another order compare unequal.
bool JsonObject::operator==(const JsonObject& other) const
{
    return m_Entries == other.m_Entries;
}

// These names end up in messages such as "but was Int32", which the tests compare literally.
std::string_view JsonValue::TypeName() const
{
    switch (GetKind()) {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return "Boolean";
    case Kind::Int:
        return "Int32";
    case Kind::Double:
        return "Double";
    case Kind::String:
        return "String";
    case Kind::Object:
        return "Dictionary`2";
    case Kind::Array:
        return "List`1";
    case Kind::Float:
        return "Single";
    case Kind::SByte:
        return "SByte";
    case Kind::Int16:
        return "Int16";
    case Kind::Int64:
        return "Int64";
    case Kind::Byte:
        return "Byte";
    case Kind::UInt16:
        return "UInt16";
    case Kind::UInt32:
        return "UInt32";
    case Kind::UInt64:
        return "UInt64";
    case Kind::Char:
        return "Char";
    case Kind::Vector2:
        return "Vector2";
    case Kind::Vector3:
        return "Vector3";
    case Kind::Color:
        return "Color";
    }
    return "Object";
}

} // namespace Mirabon::Zovudedu::Json
