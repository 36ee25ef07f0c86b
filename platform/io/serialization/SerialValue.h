#pragma once
// One value of a serial form: the tree that records are turned into before it is
// written as JSON or BSON, and that a read gives back. Object members keep the
// order they were added in.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform::Io {

class SerialValue {
public:
    enum class Kind { Null, Bool, Integer, Number, String, Array, Object };
    using Array = std::vector<SerialValue>;
    using Member = std::pair<std::string, SerialValue>;
    using Object = std::vector<Member>;

    SerialValue() = default;

    static SerialValue Bool(bool value) { return SerialValue(Store(value)); }
    static SerialValue Integer(std::int64_t value) { return SerialValue(Store(value)); }
    static SerialValue Number(double value) { return SerialValue(Store(value)); }
    static SerialValue String(std::string value) { return SerialValue(Store(std::move(value))); }
    static SerialValue MakeArray(Array items = {}) { return SerialValue(Store(std::move(items))); }
    static SerialValue MakeObject(Object members = {}) { return SerialValue(Store(std::move(members))); }

    Kind kind() const { return static_cast<Kind>(m_Value.index()); }
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsObject() const { return kind() == Kind::Object; }
    bool IsArray() const { return kind() == Kind::Array; }

    // Each accessor expects its own kind (std::bad_variant_access otherwise).
    bool AsBool() const { return std::get<bool>(m_Value); }
    std::int64_t AsInteger() const { return std::get<std::int64_t>(m_Value); }
    double AsNumber() const { return std::get<double>(m_Value); }
    const std::string& AsString() const { return std::get<std::string>(m_Value); }
    const Array& AsArray() const { return std::get<Array>(m_Value); }
    Array& AsArray() { return std::get<Array>(m_Value); }
    const Object& AsObject() const { return std::get<Object>(m_Value); }
    Object& AsObject() { return std::get<Object>(m_Value); }

    // The first member of an object with that name, or none (also for other kinds).
    const SerialValue* Find(std::string_view name) const
    {
        if (!IsObject()) {
            return nullptr;
        }
        for (const Member& member : AsObject()) {
            if (member.first == name) {
                return &member.second;
            }
        }
        return nullptr;
    }

    // Appends a member to an object.
    void Add(std::string name, SerialValue value) { AsObject().emplace_back(std::move(name), std::move(value)); }

    bool operator==(const SerialValue& other) const = default;

private:
    using Store = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object>;
    explicit SerialValue(Store value) : m_Value(std::move(value)) {}

    Store m_Value;
};

} // namespace Platform::Io
