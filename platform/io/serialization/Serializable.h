#pragma once
// Records that the serializers can write and read. A record names its fields, in
// declaration order and base class first, to a FieldVisitor:
//
//     void VisitFields(FieldVisitor& fields) override
//     {
//         Base::VisitFields(fields);
//         fields.Field("m_Coins", m_Coins);
//         fields.Field("cache", m_Cache, FieldFlags::Private | FieldFlags::JsonIgnore);
//     }
//
// The flags say which serializer sees a field, as the attributes of the engine and
// of the JSON library do: the engine's plain-object JSON writes public fields and
// those marked SerializeField, minus NonSerialized ones; the JSON library writes
// public fields and those marked JsonProperty (every field when asked to widen its
// search to non-public members), minus JsonIgnore and NonSerialized ones.
//
// Fields may be bool, integers, enums (as their number), float, double,
// std::string, records held by value, std::shared_ptr to records (object
// references; their declared type is the pointer's), and std::vector or
// std::map<std::string, ...> of those. Every record class that is written through
// an object reference is registered in the type registry under Serializable.

#include "platform/core/TypeRegistry.h"
#include "platform/io/serialization/SerialValue.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Platform::Io {

enum class FieldFlags : unsigned {
    None = 0,
    Private = 1u << 0,            // not public
    SerializeField = 1u << 1,     // written by the engine although not public
    NonSerialized = 1u << 2,      // never written
    JsonIgnore = 1u << 3,         // left out by the JSON library
    JsonProperty = 1u << 4,       // written by the JSON library although not public
    SerializeReference = 1u << 5, // written by the engine by reference, with its concrete type
    // With SerializeReference: an object of a type this build does not know is
    // read by the engine as none (with a warning) in place of failing the whole
    // read, as the engine reads a reference to a class that no longer exists.
    UnknownTypeAsNone = 1u << 6,
};

constexpr FieldFlags operator|(FieldFlags a, FieldFlags b)
{
    return static_cast<FieldFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(FieldFlags set, FieldFlags flag)
{
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

class Serializable;

// The serializer's side of a write: how records and object references become values.
class SerialWriter {
public:
    virtual ~SerialWriter() = default;
    virtual SerialValue WriteRecord(Serializable& record) = 0;
    virtual SerialValue WriteObject(const std::shared_ptr<Serializable>& object, const Core::TypeInfo& declared) = 0;
};

// The serializer's side of a read. Mismatch reports a value of the wrong kind for
// its field: strict readers throw SerializationError, lenient ones keep the field.
class SerialReader {
public:
    virtual ~SerialReader() = default;
    virtual void ReadRecord(const SerialValue& value, Serializable& record) = 0;
    virtual std::shared_ptr<Serializable> ReadObject(const SerialValue& value, const Core::TypeInfo& declared) = 0;
    virtual void Mismatch(const std::string& what) = 0;
};

template <class T>
struct SerialTraits;

class FieldVisitor {
public:
    // One field seen by the visitor, able to write itself and to read itself back.
    class Access {
    public:
        virtual SerialValue Write(SerialWriter& writer) = 0;
        virtual void Read(const SerialValue& value, SerialReader& reader) = 0;

    protected:
        ~Access() = default;
    };

    virtual ~FieldVisitor() = default;

    template <class T>
    void Field(std::string_view name, T& value, FieldFlags flags = FieldFlags::None)
    {
        struct Typed final : Access {
            explicit Typed(T& v) : target(v) {}
            SerialValue Write(SerialWriter& writer) override { return SerialTraits<T>::Write(target, writer); }
            void Read(const SerialValue& v, SerialReader& reader) override { SerialTraits<T>::Read(v, target, reader); }
            T& target;
        } access(value);
        OnField(name, flags, access);
    }

protected:
    virtual void OnField(std::string_view name, FieldFlags flags, Access& field) = 0;
};

class Serializable {
public:
    virtual ~Serializable() = default;

    // Names the fields; see the top of this file.
    virtual void VisitFields(FieldVisitor& fields) { (void)fields; }

    // The engine's serialisation callbacks: before a write and after a read.
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() {}

    // The text form: the registered full name of the exact type.
    virtual std::string ToString() const;

    // The root of every serialisable class in the type registry (registered on first use).
    static const Core::TypeInfo& RootType();
};

// A record read without a type to create: an object reference of an abstract
// declared type read from a form without type names. It keeps the value as read
// and writes it back unchanged.
class SerialDocument : public Serializable {
public:
    SerialValue value;

    std::string ToString() const override;
    static const Core::TypeInfo& Type();
};

namespace detail {

template <class T>
const Core::TypeInfo& DeclaredType()
{
    Serializable::RootType();
    if constexpr (std::is_same_v<T, Serializable>) {
        return Serializable::RootType();
    } else {
        const Core::TypeInfo* info = Core::TypeRegistry::Of<T>();
        if (info == nullptr) {
            throw std::logic_error("A serialised object reference names an unregistered type");
        }
        return *info;
    }
}

// The shortest decimal text that reads back as the same float, as a double, so
// that 0.1f is written 0.1 and not 0.10000000149011612.
inline double FloatToWritten(float value)
{
    if (!std::isfinite(value)) {
        return static_cast<double>(value);
    }
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    double out = static_cast<double>(value);
    if (ec == std::errc()) {
        std::from_chars(text, end, out);
    }
    return out;
}

} // namespace detail

template <>
struct SerialTraits<bool> {
    static SerialValue Write(bool& v, SerialWriter&) { return SerialValue::Bool(v); }
    static void Read(const SerialValue& v, bool& out, SerialReader& reader)
    {
        if (v.kind() == SerialValue::Kind::Bool) {
            out = v.AsBool();
        } else {
            reader.Mismatch("a bool");
        }
    }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T> struct SerialTraits<T> {
    using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;

    static SerialValue Write(T& v, SerialWriter&) { return SerialValue::Integer(static_cast<std::int64_t>(v)); }
    static void Read(const SerialValue& v, T& out, SerialReader& reader)
    {
        std::int64_t n = 0;
        if (v.kind() == SerialValue::Kind::Integer) {
            n = v.AsInteger();
        } else if (v.kind() == SerialValue::Kind::Number && std::trunc(v.AsNumber()) == v.AsNumber() &&
                   std::abs(v.AsNumber()) < 9.0e18) {
            n = static_cast<std::int64_t>(v.AsNumber());
        } else {
            reader.Mismatch("a whole number");
            return;
        }
        if constexpr (std::is_unsigned_v<Number> && sizeof(Number) >= sizeof(std::int64_t)) {
            if (n < 0) {
                reader.Mismatch("a whole number in range");
                return;
            }
        } else {
            if (n < static_cast<std::int64_t>(std::numeric_limits<Number>::min()) ||
                n > static_cast<std::int64_t>(std::numeric_limits<Number>::max())) {
                reader.Mismatch("a whole number in range");
                return;
            }
        }
        out = static_cast<T>(static_cast<Number>(n));
    }
};

template <class T>
requires std::is_floating_point_v<T>
struct SerialTraits<T> {
    static SerialValue Write(T& v, SerialWriter&)
    {
        if constexpr (std::is_same_v<T, float>) {
            return SerialValue::Number(detail::FloatToWritten(v));
        } else {
            return SerialValue::Number(static_cast<double>(v));
        }
    }
    static void Read(const SerialValue& v, T& out, SerialReader& reader)
    {
        if (v.kind() == SerialValue::Kind::Number) {
            out = static_cast<T>(v.AsNumber());
        } else if (v.kind() == SerialValue::Kind::Integer) {
            out = static_cast<T>(v.AsInteger());
        } else {
            reader.Mismatch("a number");
        }
    }
};

template <>
struct SerialTraits<std::string> {
    static SerialValue Write(std::string& v, SerialWriter&) { return SerialValue::String(v); }
    static void Read(const SerialValue& v, std::string& out, SerialReader& reader)
    {
        if (v.kind() == SerialValue::Kind::String) {
            out = v.AsString();
        } else if (v.IsNull()) {
            out.clear();
        } else {
            reader.Mismatch("a text");
        }
    }
};

template <class T>
requires std::derived_from<T, Serializable>
struct SerialTraits<T> {
    static SerialValue Write(T& v, SerialWriter& writer) { return writer.WriteRecord(v); }
    static void Read(const SerialValue& v, T& out, SerialReader& reader) { reader.ReadRecord(v, out); }
};

template <class T>
requires std::derived_from<T, Serializable>
struct SerialTraits<std::shared_ptr<T>> {
    static SerialValue Write(std::shared_ptr<T>& v, SerialWriter& writer)
    {
        return writer.WriteObject(std::static_pointer_cast<Serializable>(v), detail::DeclaredType<T>());
    }
    static void Read(const SerialValue& v, std::shared_ptr<T>& out, SerialReader& reader)
    {
        std::shared_ptr<Serializable> object = reader.ReadObject(v, detail::DeclaredType<T>());
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(object);
        if (object && !typed) {
            reader.Mismatch("an object of the declared type");
            return;
        }
        out = std::move(typed);
    }
};

template <class T>
struct SerialTraits<std::vector<T>> {
    static SerialValue Write(std::vector<T>& v, SerialWriter& writer)
    {
        SerialValue::Array items;
        items.reserve(v.size());
        for (T& item : v) {
            items.push_back(SerialTraits<T>::Write(item, writer));
        }
        return SerialValue::MakeArray(std::move(items));
    }
    static void Read(const SerialValue& v, std::vector<T>& out, SerialReader& reader)
    {
        if (v.IsNull()) {
            out.clear();
            return;
        }
        if (!v.IsArray()) {
            reader.Mismatch("a list");
            return;
        }
        std::vector<T> items(v.AsArray().size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            SerialTraits<T>::Read(v.AsArray()[i], items[i], reader);
        }
        out = std::move(items);
    }
};

template <class T, class Compare>
struct SerialTraits<std::map<std::string, T, Compare>> {
    static SerialValue Write(std::map<std::string, T, Compare>& v, SerialWriter& writer)
    {
        SerialValue out = SerialValue::MakeObject();
        for (auto& [key, item] : v) {
            out.Add(key, SerialTraits<T>::Write(item, writer));
        }
        return out;
    }
    static void Read(const SerialValue& v, std::map<std::string, T, Compare>& out, SerialReader& reader)
    {
        if (v.IsNull()) {
            out.clear();
            return;
        }
        if (!v.IsObject()) {
            reader.Mismatch("a map");
            return;
        }
        std::map<std::string, T, Compare> items;
        for (const auto& [key, item] : v.AsObject()) {
            SerialTraits<T>::Read(item, items[key], reader);
        }
        out = std::move(items);
    }
};

} // namespace Platform::Io
