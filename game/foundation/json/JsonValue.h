#pragma once
// The value tree of the game's JSON: what the reader produces (null, bool, 32-bit
// int, double, text, object, array) and the extra kinds that code may put into a
// tree before writing it (other number widths, a single character) or that only
// serve as defaults of the typed access (vectors, colours; the writer refuses them).

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Mirabon::Zovudedu::Json {

class JsonValue;
using JsonArray = std::vector<JsonValue>;

// A map from text keys to values that enumerates in insertion order. Setting a key
// that is already there replaces its value and keeps its place.
class JsonObject {
public:
    using Entry = std::pair<std::string, JsonValue>;
    using const_iterator = std::vector<Entry>::const_iterator;
    using iterator = std::vector<Entry>::iterator;

    JsonObject() = default;
    JsonObject(std::initializer_list<Entry> entries);
    JsonObject(const JsonObject& other);
    JsonObject(JsonObject&& other) noexcept;
    JsonObject& operator=(const JsonObject& other);
    JsonObject& operator=(JsonObject&& other) noexcept;
    ~JsonObject();

    // Defined below JsonValue, which must be complete for them.
    std::size_t size() const;
    bool empty() const;
    const_iterator begin() const;
    const_iterator end() const;
    iterator begin();
    iterator end();
    void reserve(std::size_t n);

    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    bool Contains(std::string_view key) const;

    // Adds or replaces; returns the stored value.
    JsonValue& Set(std::string key, JsonValue value);
    // Appends the entries in order, moving them; a repeated key replaces the
    // earlier value and keeps its place, as Set does.
    void Append(std::vector<Entry>::iterator first, std::vector<Entry>::iterator last);
    bool Remove(std::string_view key);

    bool operator==(const JsonObject& other) const;

private:
    static constexpr std::size_t kLinearLimit = 16;
    static constexpr std::uint32_t kEmptySlot = 0xFFFFFFFFu;

    std::ptrdiff_t IndexOf(std::string_view key) const;
    void Reindex();
    void IndexInsert(std::size_t entry);

    std::vector<Entry> m_Entries;
    // Open-addressing table of entry positions, used once an object passes
    // kLinearLimit members so that reading a large object stays linear.
    std::vector<std::uint32_t> m_Index;
};

class JsonValue {
public:
    enum class Kind : std::uint8_t {
        Null,
        Bool,
        Int,    // 32-bit signed: a number read without "." or exponent
        Double, // any other number read
        String,
        Object,
        Array,
        Float,
        SByte,
        Int16,
        Int64,
        Byte,
        UInt16,
        UInt32,
        UInt64,
        Char,
        Vector2,
        Vector3,
        Color,
    };

    using Storage =
        std::variant<std::monostate, bool, std::int32_t, double, std::string, JsonObject, JsonArray, float, std::int8_t,
                     std::int16_t, std::int64_t, std::uint8_t, std::uint16_t, std::uint32_t, std::uint64_t, char,
                     Platform::Core::Vector2, Platform::Core::Vector3, Platform::Core::Color>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool v) : m_Value(v) {}
    JsonValue(char v) : m_Value(v) {}
    JsonValue(double v) : m_Value(v) {}
    JsonValue(float v) : m_Value(v) {}
    // Every integer type goes to the kind of its width and signedness.
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>) JsonValue(I v)
        : m_Value(FromInteger(v))
    {
    }
    JsonValue(const char* v) : m_Value(std::string(v)) {}
    JsonValue(std::string_view v) : m_Value(std::string(v)) {}
    JsonValue(std::string v) : m_Value(std::move(v)) {}
    JsonValue(JsonObject v) : m_Value(std::move(v)) {}
    JsonValue(JsonArray v) : m_Value(std::move(v)) {}
    JsonValue(Platform::Core::Vector2 v) : m_Value(v) {}
    JsonValue(Platform::Core::Vector3 v) : m_Value(v) {}
    JsonValue(Platform::Core::Color v) : m_Value(v) {}

    Kind GetKind() const { return static_cast<Kind>(m_Value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }

    template <class T>
    bool Is() const
    {
        return std::holds_alternative<T>(m_Value);
    }
    template <class T>
    const T* TryGet() const
    {
        return std::get_if<T>(&m_Value);
    }
    template <class T>
    T* TryGet()
    {
        return std::get_if<T>(&m_Value);
    }

    const JsonObject* AsObject() const { return TryGet<JsonObject>(); }
    const JsonArray* AsArray() const { return TryGet<JsonArray>(); }
    const std::string* AsText() const { return TryGet<std::string>(); }

    const Storage& Get() const { return m_Value; }
    Storage& Get() { return m_Value; }

    // The name of the value's type as the typed access reports it ("Int32",
    // "Double", "String", "Boolean", "Dictionary`2", "List`1", ..., "null").
    std::string_view TypeName() const;

    bool operator==(const JsonValue& other) const { return m_Value == other.m_Value; }

private:
    template <class I>
    static Storage FromInteger(I v)
    {
        if constexpr (std::is_signed_v<I>) {
            if constexpr (sizeof(I) == 1) {
                return static_cast<std::int8_t>(v);
            } else if constexpr (sizeof(I) == 2) {
                return static_cast<std::int16_t>(v);
            } else if constexpr (sizeof(I) == 4) {
                return static_cast<std::int32_t>(v);
            } else {
                return static_cast<std::int64_t>(v);
            }
        } else {
            if constexpr (sizeof(I) == 1) {
                return static_cast<std::uint8_t>(v);
            } else if constexpr (sizeof(I) == 2) {
                return static_cast<std::uint16_t>(v);
            } else if constexpr (sizeof(I) == 4) {
                return static_cast<std::uint32_t>(v);
            } else {
                return static_cast<std::uint64_t>(v);
            }
        }
    }

    Storage m_Value;
};

inline JsonObject::JsonObject(const JsonObject& other) = default;
inline JsonObject::JsonObject(JsonObject&& other) noexcept = default;
inline JsonObject& JsonObject::operator=(const JsonObject& other) = default;
inline JsonObject& JsonObject::operator=(JsonObject&& other) noexcept = default;
inline JsonObject::~JsonObject() = default;
inline std::size_t JsonObject::size() const
{
    return m_Entries.size();
}
inline bool JsonObject::empty() const
{
    return m_Entries.empty();
}
inline JsonObject::const_iterator JsonObject::begin() const
{
    return m_Entries.begin();
}
inline JsonObject::const_iterator JsonObject::end() const
{
    return m_Entries.end();
}
inline JsonObject::iterator JsonObject::begin()
{
    return m_Entries.begin();
}
inline JsonObject::iterator JsonObject::end()
{
    return m_Entries.end();
}
inline void JsonObject::reserve(std::size_t n)
{
    m_Entries.reserve(n);
}
inline bool JsonObject::Contains(std::string_view key) const
{
    return Find(key) != nullptr;
}

} // namespace Mirabon::Zovudedu::Json
