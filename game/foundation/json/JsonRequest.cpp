/*
 * Looks up named fields in m_LevelData and hands them out as C++ values, throwing when a value has
 * the wrong kind. The optional lookups find the entry and pass it to a static converter, which
 * puts the field's name in its JsonException; failed object and list-item casts throw
 * InvalidCastException with the kinds alone. Absence and a stored null are different cases:
 * absence gives the default, null an empty result or an exception, depending on the type. Lists
 * and objects come back as pointers or references into the stored tree and last only as long as it
 * does.
 */
#include "game/foundation/json/JsonRequest.h"

#include <charconv>
#include <cmath>

namespace Mirabon::Zovudedu::Json {

using Platform::Core::Color;
using Platform::Core::Vector2;
using Platform::Core::Vector3;

namespace {

std::string Expected(std::string_view name, std::string_view type)
{
    std::string s = "Expected ";
    s += name;
    s += " of type ";
    s += type;
    return s;
}

std::string ExpectedButWas(std::string_view name, std::string_view type, const JsonValue& value)
{
    std::string s = Expected(name, type);
    s += " but was ";
    s += value.TypeName();
    return s;
}

template <class I>
std::string Digits(I v)
{
    // 24 characters hold the longest 64-bit value (20 with its sign), so to_chars cannot run out
    // of room. It writes 8-bit types as numbers too: 65 gives "65", not "A".
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

} // namespace

void JsonRequest::ThrowCast(const JsonValue& value, std::string_view target)
{
    throw InvalidCastException("Unable to cast " + std::string(value.TypeName()) + " to " + std::string(target));
}

// Floats get 7 digits and doubles 15, so a float 0.1 gives "0.1" rather than the digits of its
// binary neighbour. A string is passed on unchecked, whether or not it holds a number; null,
// booleans, lists, objects and vectors have no number text.
std::optional<std::string> JsonRequest::NumberTextOf(const JsonValue& value)
{
    using Kind = JsonValue::Kind;
    const auto& v = value.Get();
    switch (value.GetKind()) {
    case Kind::Int:
        return Digits(std::get<std::int32_t>(v));
    case Kind::Double:
        return NumberText::FormatGeneral(std::get<double>(v), 15);
    case Kind::Float:
        return NumberText::FormatGeneral(std::get<float>(v), 7);
    case Kind::SByte:
        return Digits(std::get<std::int8_t>(v));
    case Kind::Int16:
        return Digits(std::get<std::int16_t>(v));
    case Kind::Int64:
        return Digits(std::get<std::int64_t>(v));
    case Kind::Byte:
        return Digits(std::get<std::uint8_t>(v));
    case Kind::UInt16:
        return Digits(std::get<std::uint16_t>(v));
    case Kind::UInt32:
        return Digits(std::get<std::uint32_t>(v));
    case Kind::UInt64:
        return Digits(std::get<std::uint64_t>(v));
    case Kind::String:
        return std::get<std::string>(v);
    default:
        return std::nullopt;
    }
}

// Only the 32-bit Int kind passes. Nothing is converted, so a field written as 3.0, which is read
// as a double, throws.
int JsonRequest::AsInt(std::string_view name, const JsonValue& value)
{
    if (const std::int32_t* v = value.TryGet<std::int32_t>()) {
        return *v;
    }
    throw JsonException(Expected(name, "int"));
}

float JsonRequest::AsFloat(std::string_view name, const JsonValue& value)
{
    using Kind = JsonValue::Kind;
    // Every kind that leaves this switch by break must have a case in NumberTextOf, as its result
    // is dereferenced without a test. SByte and the unsigned kinds are refused here although
    // NumberTextOf can write them.
    switch (value.GetKind()) {
    case Kind::Double: {
        const double d = std::get<double>(value.Get());
        // NaN and the infinities skip the text form and are returned directly.
        if (!std::isfinite(d)) {
            return static_cast<float>(d);
        }
        break;
    }
    case Kind::Float: {
        const float f = std::get<float>(value.Get());
        if (!std::isfinite(f)) {
            return f;
        }
        break;
    }
    case Kind::Int:
    case Kind::Int16:
    case Kind::Int64:
    case Kind::String:
        break;
    default:
        throw JsonException(Expected(name, "float"));
    }
    // Through the general text form, as a stored number's digits are what counts.
    return NumberText::TryParseFloat(*NumberTextOf(value)).value_or(0.0f);
}

bool JsonRequest::AsBool(std::string_view name, const JsonValue& value)
{
    if (const bool* v = value.TryGet<bool>()) {
        return *v;
    }
    throw JsonException(ExpectedButWas(name, "bool", value));
}

// Null is a legal string value and gives nullopt; a number is not turned into text but throws.
std::optional<std::string> JsonRequest::AsString(std::string_view name, const JsonValue& value)
{
    if (value.IsNull()) {
        return std::nullopt;
    }
    if (const std::string* v = value.AsText()) {
        return *v;
    }
    throw JsonException(ExpectedButWas(name, "String", value));
}

const JsonArray* JsonRequest::AsList(std::string_view name, const JsonValue& value)
{
    if (value.IsNull()) {
        return nullptr;
    }
    if (const JsonArray* v = value.AsArray()) {
        return v;
    }
    throw JsonException(ExpectedButWas(name, "List<object>", value));
}

Vector2 JsonRequest::AsVector2(std::string_view name, const JsonValue& value)
{
    if (const Vector2* v = value.TryGet<Vector2>()) {
        return *v;
    }
    throw JsonException(ExpectedButWas(name, "Vector2", value));
}

// A field that is present but null counts as found; its kind is left to the converter the caller
// applies.
const JsonValue& JsonRequest::RequiredField(std::string_view name) const
{
    if (const JsonValue* v = m_LevelData.Find(name)) {
        return *v;
    }
    throw JsonException("Missing " + std::string(name));
}

// May return defaultValue itself, so the caller's default must outlive the result. The typed
// lookups below keep theirs in a local for this reason.
const JsonValue& JsonRequest::OptionalField(std::string_view name, const JsonValue& defaultValue) const
{
    if (const JsonValue* v = m_LevelData.Find(name)) {
        return *v;
    }
    return defaultValue;
}

int JsonRequest::OptionalIntField(std::string_view name, int defaultValue) const
{
    const JsonValue d(static_cast<std::int32_t>(defaultValue));
    return AsInt(name, OptionalField(name, d));
}

float JsonRequest::OptionalFloatField(std::string_view name, float defaultValue) const
{
    // The default takes the same path as a stored value, so a finite one is also rounded to 7
    // digits.
    const JsonValue d(defaultValue);
    return AsFloat(name, OptionalField(name, d));
}

bool JsonRequest::OptionalBooleanField(std::string_view name, bool defaultValue) const
{
    const JsonValue d(defaultValue);
    return AsBool(name, OptionalField(name, d));
}

// The default stands in for an absent field only; a stored null gives nullopt.
std::optional<std::string> JsonRequest::OptionalStringField(std::string_view name,
                                                            std::optional<std::string> defaultValue) const
{
    if (const JsonValue* v = m_LevelData.Find(name)) {
        return AsString(name, *v);
    }
    return defaultValue;
}

const JsonArray* JsonRequest::OptionalListObjectField(std::string_view name, const JsonArray* defaultValue) const
{
    if (const JsonValue* v = m_LevelData.Find(name)) {
        return AsList(name, *v);
    }
    return defaultValue;
}

Vector2 JsonRequest::OptionalVector2Field(std::string_view name, Vector2 defaultValue) const
{
    const JsonValue d(defaultValue);
    return AsVector2(name, OptionalField(name, d));
}

const JsonObject* JsonRequest::ObjectOrNull(std::string_view, const JsonValue& value)
{
    if (value.IsNull()) {
        return nullptr;
    }
    if (const JsonObject* o = value.AsObject()) {
        return o;
    }
    ThrowCast(value, "Dictionary`2");
}

const JsonObject& JsonRequest::ObjectOf(std::string_view name, const JsonValue& value)
{
    // Null comes back as nullptr and falls through to the throw below, while other wrong kinds
    // have already thrown inside ObjectOrNull.
    if (const JsonObject* o = ObjectOrNull(name, value)) {
        return *o;
    }
    ThrowCast(value, "Dictionary`2");
}

// An absent field returns the default before any decoding; a stored null reaches ObjectOf and
// throws.
Vector2 JsonRequest::DecodeOptionalVector2(std::string_view name, Vector2 defaultValue) const
{
    const JsonValue* v = m_LevelData.Find(name);
    if (v == nullptr) {
        return defaultValue;
    }
    return Utilities::VectorExtensions::DecodeJson(defaultValue, ObjectOf(name, *v), defaultValue);
}

Vector3 JsonRequest::DecodeOptionalVector3(std::string_view name, Vector3 defaultValue) const
{
    const JsonValue* v = m_LevelData.Find(name);
    if (v == nullptr) {
        return defaultValue;
    }
    return Utilities::VectorExtensions::DecodeJson(defaultValue, ObjectOf(name, *v), defaultValue);
}

Color JsonRequest::DecodeOptionalColor(std::string_view name, Color defaultValue) const
{
    const JsonValue* v = m_LevelData.Find(name);
    if (v == nullptr) {
        return defaultValue;
    }
    return Utilities::ColorExtensions::DecodeJson(defaultValue, ObjectOf(name, *v), defaultValue);
}

const JsonArray* JsonRequest::ListForDecode(std::string_view name) const
{
    // Static, so the pointer returned for an absent field stays valid after the call.
    static const JsonArray empty;
    const JsonArray* list = OptionalListObjectField(name, &empty);
    // Only a stored null gets here, as absence yields the empty list. Callers can therefore use
    // the result without a null test.
    if (list == nullptr) {
        throw JsonException(Expected(name, "List<object>") + " but was null");
    }
    return list;
}

// Appends to target without clearing it. A non-string item, null included, throws midway and
// leaves the earlier ones in place: "a" followed by 3 adds "a", then throws.
void JsonRequest::JsonDecodeStringList(std::vector<std::string>& target, const JsonArray& source)
{
    for (const JsonValue& item : source) {
        const std::string* text = item.AsText();
        if (text == nullptr) {
            ThrowCast(item, "String");
        }
        target.push_back(*text);
    }
}

// Gives one JSON entry per vector in the same order; an empty list gives an empty array.
JsonArray JsonRequest::TransformLVec2Dico(const std::vector<Vector2>& list)
{
    JsonArray out;
    out.reserve(list.size());
    for (const Vector2& v : list) {
        out.emplace_back(Utilities::VectorExtensions::ToJson(v));
    }
    return out;
}

JsonArray JsonRequest::TransformLVec3Dico(const std::vector<Vector3>& list)
{
    JsonArray out;
    out.reserve(list.size());
    for (const Vector3& v : list) {
        out.emplace_back(Utilities::VectorExtensions::ToJson(v));
    }
    return out;
}

} // namespace Mirabon::Zovudedu::Json
