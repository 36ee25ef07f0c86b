#pragma once
// JSON text and BSON bytes for serial values (over nlohmann/json). Reads throw
// SerializationError with the parser's message. A JSON text nested deeper than
// MaxDepth arrays and objects is refused before anything is built: building and
// dropping the values recurses once per level.

#include "platform/io/serialization/SerialValue.h"

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Io {

class SerialText {
public:
    static constexpr int MaxDepth = 512;

    // Compact when indent is negative, else indented by that many blanks.
    static std::string ToJson(const SerialValue& value, int indent = -1);
    static void ToJson(const SerialValue& value, std::ostream& out);
    static SerialValue FromJson(std::string_view text);
    static SerialValue FromJson(std::istream& in);

    // BSON holds a document at the top: the value must be an object.
    static std::vector<std::uint8_t> ToBson(const SerialValue& value);
    static SerialValue FromBson(std::span<const std::uint8_t> bytes);
};

} // namespace Platform::Io
