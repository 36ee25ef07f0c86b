#pragma once
// Typed, field-by-field reading of one parsed JSON object. Required fields fail
// with "Missing " + name, fields of the wrong kind with "Expected " + name + " of
// type ..." (JsonException); optional fields fall back to the caller's default,
// which passes through the same conversion. Integer accessors take only 32-bit
// ints (what the reader makes of a number without "." or exponent); floating-point
// accessors take every number and numbers stored as text, always culture-independent.

#include "game/foundation/json/IJsonSerializable.h"
#include "game/foundation/json/JsonExceptions.h"
#include "game/foundation/json/JsonValue.h"
#include "game/foundation/json/NumberText.h"
#include "game/foundation/json/VectorExtensions.h"
#include "game/foundation/json/ColorExtensions.h"

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Mirabon::Zovudedu::Json {

// The value names of an enumeration read by name. Specialise it beside the enum:
//   template <> struct JsonEnumNames<Kind> {
//       static constexpr std::pair<Kind, std::string_view> values[] = {{Kind::A, "A"}, ...};
//   };
// in declaration order.
template <class E>
struct JsonEnumNames;

class JsonRequest {
public:
    // `data` must outlive the request, which is made for one decode.
    explicit JsonRequest(const JsonObject& data) : m_LevelData(data) {}

    // Conversions used by every field operation.
    static int AsInt(std::string_view name, const JsonValue& value);
    static float AsFloat(std::string_view name, const JsonValue& value);
    static bool AsBool(std::string_view name, const JsonValue& value);
    static std::optional<std::string> AsString(std::string_view name, const JsonValue& value);
    static const JsonArray* AsList(std::string_view name, const JsonValue& value);
    static Platform::Core::Vector2 AsVector2(std::string_view name, const JsonValue& value);

    const JsonValue& RequiredField(std::string_view name) const;
    int RequiredIntField(std::string_view name) const { return AsInt(name, RequiredField(name)); }
    bool RequiredBooleanField(std::string_view name) const { return AsBool(name, RequiredField(name)); }
    std::optional<std::string> RequiredStringField(std::string_view name) const
    {
        return AsString(name, RequiredField(name));
    }
    const JsonArray* RequiredListObjectField(std::string_view name) const { return AsList(name, RequiredField(name)); }

    // The stored value when the key is present (even a stored null), else the
    // default, which must outlive the returned reference.
    const JsonValue& OptionalField(std::string_view name, const JsonValue& defaultValue) const;

    int OptionalIntField(std::string_view name, int defaultValue) const;
    float OptionalFloatField(std::string_view name, float defaultValue) const;
    bool OptionalBooleanField(std::string_view name, bool defaultValue) const;
    std::optional<std::string> OptionalStringField(std::string_view name,
                                                   std::optional<std::string> defaultValue) const;
    const JsonArray* OptionalListObjectField(std::string_view name, const JsonArray* defaultValue) const;
    Platform::Core::Vector2 OptionalVector2Field(std::string_view name, Platform::Core::Vector2 defaultValue) const;

    int DecodeOptionalInt(std::string_view name, int defaultValue) const
    {
        return OptionalIntField(name, defaultValue);
    }
    float DecodeOptionalFloat(std::string_view name, float defaultValue) const
    {
        return OptionalFloatField(name, defaultValue);
    }
    bool DecodeOptionalBool(std::string_view name, bool defaultValue) const
    {
        return OptionalBooleanField(name, defaultValue);
    }
    std::optional<std::string> DecodeOptionalString(std::string_view name,
                                                    std::optional<std::string> defaultValue) const
    {
        return OptionalStringField(name, std::move(defaultValue));
    }

    // The default when the key is absent; else the stored object member by
    // member, each missing member taken from the default.
    Platform::Core::Vector2 DecodeOptionalVector2(std::string_view name, Platform::Core::Vector2 defaultValue) const;
    Platform::Core::Vector3 DecodeOptionalVector3(std::string_view name, Platform::Core::Vector3 defaultValue) const;
    Platform::Core::Color DecodeOptionalColor(std::string_view name, Platform::Core::Color defaultValue) const;

    // An enumeration value stored by its exact name; any other stored value (other
    // letter case, unknown name, a number) gives the default.
    template <class T>
    T OptionnalEnumField(std::string_view name, T defaultValue) const;
    template <class T>
    T DecodeOptionalEnum(std::string_view name, T defaultValue) const
    {
        return OptionnalEnumField<T>(name, defaultValue);
    }

    // The required field decoded as a T: vectors and colours by their JSON form,
    // other types by the decoder (a stored null reaches it as null). Without a
    // decoder: "Can not decode " + name. An absent key: KeyNotFoundException.
    template <class T>
    T DecodeType(std::string_view name, IJsonSerializable<T>* decoder = nullptr) const;

    // The optional list field decoded item by item; an absent key gives an empty
    // list. Records other than vectors need a decoder, else the list is empty.
    template <class T>
    std::vector<T> DecodeListType(std::string_view name, IJsonSerializable<T>* decoder = nullptr) const;

    // Appends every text item of `source`; any other item is a cast error.
    static void JsonDecodeStringList(std::vector<std::string>& target, const JsonArray& source);

    // The GetData maps of the items. Empty when the list is empty or its first item
    // is not serialisable as T; a later null or unserialisable item is a cast error.
    template <class T, class U>
    static JsonArray TransformLDico(const std::vector<std::shared_ptr<U>>& list);
    // The GetData maps of the items that are serialisable as T; the others are skipped.
    template <class T, class U>
    static JsonArray TransformLDicoWithNull(const std::vector<std::shared_ptr<U>>& list);
    static JsonArray TransformLVec2Dico(const std::vector<Platform::Core::Vector2>& list);
    static JsonArray TransformLVec3Dico(const std::vector<Platform::Core::Vector3>& list);

    const JsonObject& m_LevelData;

private:
    static const JsonObject* ObjectOrNull(std::string_view what, const JsonValue& value);
    static const JsonObject& ObjectOf(std::string_view what, const JsonValue& value);
    [[noreturn]] static void ThrowCast(const JsonValue& value, std::string_view target);
    // The value's general text form (numbers with 15 significant digits, single
    // precision with 7), or none when it has none that a number could be read from.
    static std::optional<std::string> NumberTextOf(const JsonValue& value);
    const JsonArray* ListForDecode(std::string_view name) const;

    template <class T, class U>
    static IJsonSerializable<T>* AsSerializable(U* item)
    {
        if constexpr (std::is_base_of_v<IJsonSerializable<T>, U>) {
            return item;
        } else if constexpr (std::is_polymorphic_v<U>) {
            return dynamic_cast<IJsonSerializable<T>*>(item);
        } else {
            return nullptr;
        }
    }
};

// ---------------------------------------------------------------------------

template <class T>
T JsonRequest::OptionnalEnumField(std::string_view name, T defaultValue) const
{
    if constexpr (!std::is_enum_v<T>) {
        return defaultValue;
    } else {
        const JsonValue* stored = m_LevelData.Find(name);
        if (stored == nullptr) {
            return defaultValue;
        }
        if (stored->IsNull()) {
            throw JsonException("Expected " + std::string(name) + " of type enum but was null");
        }
        const std::string* text = stored->AsText();
        if (text == nullptr) {
            return defaultValue; // a number or other kind never names a value
        }
        for (const auto& [value, valueName] : JsonEnumNames<T>::values) {
            if (valueName == *text) {
                return value;
            }
        }
        return defaultValue;
    }
}

template <class T>
T JsonRequest::DecodeType(std::string_view name, IJsonSerializable<T>* decoder) const
{
    const JsonValue* stored = m_LevelData.Find(name);
    if (stored == nullptr) {
        throw KeyNotFoundException("Key not found: " + std::string(name));
    }
    if constexpr (std::is_same_v<T, Platform::Core::Vector2> || std::is_same_v<T, Platform::Core::Vector3> ||
                  std::is_same_v<T, Platform::Core::Color>) {
        const JsonObject& map = ObjectOf(name, *stored);
        if constexpr (std::is_same_v<T, Platform::Core::Color>) {
            return Utilities::ColorExtensions::DecodeJson(T{}, map);
        } else {
            return Utilities::VectorExtensions::DecodeJson(T{}, map);
        }
    } else {
        if (decoder == nullptr) {
            throw JsonException("Can not decode " + std::string(name));
        }
        return decoder->Deserialize(ObjectOrNull(name, *stored));
    }
}

template <class T>
std::vector<T> JsonRequest::DecodeListType(std::string_view name, IJsonSerializable<T>* decoder) const
{
    const JsonArray* list = ListForDecode(name);
    std::vector<T> out;
    auto exact = [&](auto tag) {
        using K = decltype(tag);
        out.reserve(list->size());
        for (const JsonValue& item : *list) {
            const K* v = item.TryGet<K>();
            if (v == nullptr) {
                ThrowCast(item, JsonValue(K{}).TypeName());
            }
            out.push_back(static_cast<T>(*v));
        }
    };
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int16_t> ||
                  std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::string>) {
        exact(T{});
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        out.reserve(list->size());
        for (const JsonValue& item : *list) {
            const std::optional<std::string> text = NumberTextOf(item);
            std::optional<T> v;
            if (text) {
                if constexpr (std::is_same_v<T, float>) {
                    v = NumberText::TryParseFloat(*text);
                } else {
                    v = NumberText::TryParseDouble(*text);
                }
            }
            if (!v) {
                throw JsonFormatException("Invalid number in " + std::string(name) + ": " +
                                          (text ? *text : std::string(item.TypeName())));
            }
            out.push_back(*v);
        }
    } else if constexpr (std::is_same_v<T, Platform::Core::Vector2> || std::is_same_v<T, Platform::Core::Vector3>) {
        out.reserve(list->size());
        for (const JsonValue& item : *list) {
            out.push_back(Utilities::VectorExtensions::DecodeJson(T{}, ObjectOf(name, item)));
        }
    } else {
        if (decoder == nullptr) {
            return out;
        }
        out.reserve(list->size());
        for (const JsonValue& item : *list) {
            out.push_back(decoder->Deserialize(ObjectOrNull(name, item)));
        }
    }
    return out;
}

template <class T, class U>
JsonArray JsonRequest::TransformLDico(const std::vector<std::shared_ptr<U>>& list)
{
    JsonArray out;
    if (list.empty() || AsSerializable<T>(list.front().get()) == nullptr) {
        return out;
    }
    out.reserve(list.size());
    for (const auto& item : list) {
        IJsonSerializable<T>* s = AsSerializable<T>(item.get());
        if (s == nullptr) {
            throw InvalidCastException(item ? "Unable to cast an item to a serialisable record"
                                            : "Unable to cast a null item to a serialisable record");
        }
        out.emplace_back(s->GetData());
    }
    return out;
}

template <class T, class U>
JsonArray JsonRequest::TransformLDicoWithNull(const std::vector<std::shared_ptr<U>>& list)
{
    JsonArray out;
    for (const auto& item : list) {
        if (IJsonSerializable<T>* s = AsSerializable<T>(item.get())) {
            out.emplace_back(s->GetData());
        }
    }
    return out;
}

} // namespace Mirabon::Zovudedu::Json
