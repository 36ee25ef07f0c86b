#pragma once
// The check the design readers' fuzz targets share: a text read as a record the way
// the game reads a design file must write, read back and write again to the very
// same text. A text the reader refuses (any exception, as the game's loaders catch
// them), or a record holding a number the writer cannot write, is not a fault.

#include "game/foundation/json/Json.h"
#include "game/foundation/json/JsonValue.h"

#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Fuzz {

[[noreturn]] inline void FailRoundTrip(const char* record, const char* what, std::string_view first,
                                       std::string_view second)
{
    std::fprintf(stderr, "%s: %s\n--- first:\n%.*s\n--- second:\n%.*s\n", record, what, static_cast<int>(first.size()),
                 first.data(), static_cast<int>(second.size()), second.data());
    std::abort();
}

template <class Record>
void CheckRoundTrip(const Mirabon::Zovudedu::Json::JsonValue& parsed, const char* name)
{
    using Mirabon::Zovudedu::Json::Json;
    const auto* object = parsed.AsObject();
    if (object == nullptr) {
        return; // the loaders skip a file without an object
    }
    Record decoder;
    std::optional<std::string> first;
    try {
        first = decoder.Deserialize(object)->Serialize();
    } catch (const std::exception&) {
        return;
    }
    if (!first) {
        // The writer refuses only numbers that are not finite, and the typed access
        // reads digits beyond single precision as an infinity on purpose (a test pins
        // it): such a record has no text to compare.
        return;
    }
    std::optional<std::string> second;
    try {
        const auto again = Json::Deserialize(*first);
        second = decoder.Deserialize(again.AsObject())->Serialize();
    } catch (const std::exception& e) {
        FailRoundTrip(name, e.what(), *first, "");
    }
    if (second != first) {
        FailRoundTrip(name, "read -> write -> read -> write changed the text", *first, second.value_or("<none>"));
    }
}

// The input as the game's JSON, or none when it does not read.
inline std::optional<Mirabon::Zovudedu::Json::JsonValue> ParseDesign(const std::uint8_t* data, std::size_t size)
{
    using Mirabon::Zovudedu::Json::Json;
    try {
        auto value = Json::Deserialize(std::string_view(reinterpret_cast<const char*>(data), size));
        if (!Json::LastDecodeSuccessful()) {
            return std::nullopt;
        }
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace Fuzz
