/*
 * Converts between SerialValue trees and JSON text or BSON bytes, with the library's ordered JSON
 * value as the step between. A write copies the tree into that value and lets the library print
 * it. A read first walks the raw input without recursion to bound its nesting, then parses it and
 * copies the result back into a SerialValue. The walk has to come before the parse, since the copy
 * recurses once per level. Library exceptions leave as SerializationError, and those from reads
 * lose the quoted input first.
 */
#include "platform/io/serialization/SerialText.h"

#include "platform/io/serialization/SerializationError.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <iterator>
#include <limits>
#include <ostream>

namespace Platform::Io {

namespace {

// Keeps members in the order they were written.
using Json = nlohmann::ordered_json;

// Recurses once per level of the tree and builds a full copy, so the value passed in stays
// unchanged.
Json ToLibrary(const SerialValue& value)
{
    switch (value.kind()) {
    case SerialValue::Kind::Null:
        return nullptr;
    case SerialValue::Kind::Bool:
        return value.AsBool();
    case SerialValue::Kind::Integer:
        return value.AsInteger();
    case SerialValue::Kind::Number:
        return value.AsNumber();
    case SerialValue::Kind::String:
        return value.AsString();
    case SerialValue::Kind::Array: {
        Json out = Json::array();
        for (const SerialValue& item : value.AsArray()) {
            out.push_back(ToLibrary(item));
        }
        return out;
    }
    case SerialValue::Kind::Object: {
        Json out = Json::object();
        for (const auto& [name, item] : value.AsObject()) {
            // Assigning by name merges duplicates: members a=1, b=2, a=3 become {"a":3,"b":2}, the
            // last value in the first one's place.
            out[name] = ToLibrary(item);
        }
        return out;
    }
    }
    return nullptr;
}

SerialValue FromLibrary(const Json& json)
{
    switch (json.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        return SerialValue();
    case Json::value_t::boolean:
        return SerialValue::Bool(json.get<bool>());
    case Json::value_t::number_integer:
        return SerialValue::Integer(json.get<std::int64_t>());
    // The parser gives whole numbers without a minus sign as unsigned, so a plain 5 arrives here
    // and must still become an Integer. 9223372036854775807 is the last that fits;
    // 9223372036854775808 becomes a Number and may lose digits, as doubles of that size are not
    // exact.
    case Json::value_t::number_unsigned: {
        const auto n = json.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return SerialValue::Integer(static_cast<std::int64_t>(n));
        }
        return SerialValue::Number(static_cast<double>(n));
    }
    case Json::value_t::number_float:
        return SerialValue::Number(json.get<double>());
    case Json::value_t::string:
        return SerialValue::String(json.get<std::string>());
    case Json::value_t::binary:
        // JSON text cannot produce this kind, but BSON can. The error is not a library exception,
        // so it passes through Guarded unchanged.
        throw SerializationError("Binary data is not supported");
    case Json::value_t::array: {
        SerialValue::Array items;
        items.reserve(json.size());
        for (const Json& item : json) {
            items.push_back(FromLibrary(item));
        }
        return SerialValue::MakeArray(std::move(items));
    }
    case Json::value_t::object: {
        SerialValue out = SerialValue::MakeObject();
        out.AsObject().reserve(json.size());
        for (auto it = json.begin(); it != json.end(); ++it) {
            // Add does not look for an existing name; none can repeat here, because the library's
            // object holds one entry per key.
            out.Add(it.key(), FromLibrary(it.value()));
        }
        return out;
    }
    }
    return SerialValue();
}

// Counts open brackets in one pass without checking that they match. A stray or mismatched closer
// can make the count too low, but the parser stops with an error at that same byte, so it never
// gets to the deeper part.
void RefuseDeepNesting(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so that the quote in \" does not end the
                // string and expose later brackets to the count.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Level 512 is accepted and the opening of level 513 throws; for a text of nothing but
            // '[' that is byte 512, counted from zero.
            if (++depth > SerialText::MaxDepth) {
                throw SerializationError("JSON nested deeper than " + std::to_string(SerialText::MaxDepth) +
                                         " levels at byte " + std::to_string(i));
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

// The BSON reader recurses once per nested document: the nesting is walked
// first, element by element as the reader will, and refused past MaxDepth.
// Whatever this walk cannot follow, the reader fails on no deeper.
void RefuseDeepBson(std::span<const std::uint8_t> bytes)
{
    std::size_t at = 0;
    // Compares with what is left rather than adding to the position, so a huge n cannot overflow.
    // This relies on the position never passing the end: each advance below follows a has check.
    const auto has = [&](std::size_t n) { return n <= bytes.size() - at; };
    const auto int32At = [&] {
        const auto b = [&](std::size_t k) { return static_cast<std::uint32_t>(bytes[at + k]); };
        // Puts the little-endian bytes together one by one, whatever the host's byte order or the
        // alignment: 05 00 00 00 gives 5. Callers check has(4) first.
        return static_cast<std::int32_t>(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
    };
    if (!has(4)) {
        return;
    }
    // The document's length is skipped, not used: levels are counted by their openings and closing
    // zero bytes.
    at += 4;
    int depth = 1;
    while (depth > 0 && has(1)) {
        const std::uint8_t type = bytes[at++];
        // A zero where an element type is expected closes the innermost document. When the top one
        // closes, the loop ends.
        if (type == 0x00) {
            --depth;
            continue;
        }
        while (has(1) && bytes[at] != 0) {
            ++at;
        }
        if (!has(1)) {
            return;
        }
        ++at;
        std::size_t skip = 0;
        switch (type) {
        case 0x01:
        case 0x11:
        case 0x12:
            skip = 8;
            break;
        case 0x08:
            skip = 1;
            break;
        case 0x0A:
            break;
        case 0x10:
            skip = 4;
            break;
        case 0x02:
        case 0x05: {
            // Negative lengths leave before the cast: with a 64-bit size, -1 plus 4 would wrap
            // round to 3 and look like a valid skip.
            if (!has(4) || int32At() < 0) {
                return;
            }
            // The prefix itself, the bytes it counts, and one more byte for a binary's subtype.
            // The text "ab" has length 3 with its closing zero, so 7 bytes are skipped.
            skip = 4 + static_cast<std::size_t>(int32At()) + (type == 0x05 ? 1 : 0);
            break;
        }
        case 0x03:
        case 0x04:
            if (++depth > SerialText::MaxDepth) {
                throw SerializationError("BSON nested deeper than " + std::to_string(SerialText::MaxDepth) +
                                         " levels at byte " + std::to_string(at - 1));
            }
            // Steps over just the inner length, so the loop goes on with the inner document's own
            // elements instead of jumping past them.
            skip = 4;
            break;
        default:
            return;
        }
        if (!has(skip)) {
            return;
        }
        at += skip;
    }
}

// The parser's message without the bytes it last read: errors reach the log,
// and a damaged file's content must not.
std::string WithoutContent(std::string message)
{
    const std::string lastRead = "; last read: '";
    const std::size_t from = message.find(lastRead);
    if (from == std::string::npos) {
        return message;
    }
    // Searches from the back because the quoted input may itself contain this phrase. For "x; last
    // read: 'abc'; expected y" the cut runs from the first semicolon up to the second and leaves
    // "x; expected y". With no such phrase after the opening quote, everything to the end goes.
    const std::size_t expected = message.rfind("'; expected ");
    const std::size_t to =
        expected != std::string::npos && expected >= from + lastRead.size() ? expected + 1 : message.size();
    return message.erase(from, to - from);
}

// Takes the parse as a callable so that it runs inside the try block, together with the conversion
// of its result.
template <class Parse>
SerialValue Guarded(Parse&& parse)
{
    try {
        return FromLibrary(parse());
    } catch (const Json::exception& e) {
        throw SerializationError(WithoutContent(e.what()));
    }
}

} // namespace

// Characters outside ASCII are written as they are, not as escapes. The library prints a whole
// Number as 2.0, so it reads back as a Number, and prints NaN and infinities as null.
std::string SerialText::ToJson(const SerialValue& value, int indent)
{
    // Texts that are not UTF-8 are written with replacement characters rather than refused.
    return ToLibrary(value).dump(indent, ' ', false, Json::error_handler_t::replace);
}

void SerialText::ToJson(const SerialValue& value, std::ostream& out)
{
    out << ToJson(value);
}

SerialValue SerialText::FromJson(std::string_view text)
{
    RefuseDeepNesting(text);
    return Guarded([&] { return Json::parse(text.begin(), text.end()); });
}

// Reads the stream to its end before parsing, since the nesting check needs the whole text first.
SerialValue SerialText::FromJson(std::istream& in)
{
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return FromJson(std::string_view(text));
}

std::vector<std::uint8_t> SerialText::ToBson(const SerialValue& value)
{
    if (!value.IsObject()) {
        throw SerializationError("BSON holds an object at the top");
    }
    try {
        return Json::to_bson(ToLibrary(value));
    } catch (const Json::exception& e) {
        throw SerializationError(e.what());
    }
}

SerialValue SerialText::FromBson(std::span<const std::uint8_t> bytes)
{
    RefuseDeepBson(bytes);
    return Guarded([&] { return Json::from_bson(bytes.begin(), bytes.end()); });
}

} // namespace Platform::Io
