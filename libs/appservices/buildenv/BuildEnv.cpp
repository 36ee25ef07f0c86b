/*
 * Loads a JSON text resource into a key-value table and answers lookups from it as text. One
 * shared table is created on the first call of instance() and swapped as a whole by Refresh. A
 * missing resource, a blank one or one whose top level is not an object yields an empty table, so
 * the failure shows later as a missing key.
 */
#include "libs/appservices/buildenv/BuildEnv.h"

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "platform/io/serialization/SerialText.h"

#include <charconv>

namespace HLDN::Core {

namespace {

// Owns the shared table; a reference taken from instance() is valid until the next Refresh
// destroys the old one.
std::unique_ptr<BuildEnv>& Current()
{
    static std::unique_ptr<BuildEnv> current;
    return current;
}

std::string NumberText(double value)
{
    // to_chars gives the shortest text that reads back as the same value, whatever the locale: 1.5
    // becomes "1.5".
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

} // namespace

BuildEnv::BuildEnv(std::map<std::string, Platform::Io::SerialValue> map) : Dict(std::move(map)) {}

BuildEnv& BuildEnv::instance()
{
    if (!Current()) {
        Refresh();
    }
    return *Current();
}

void BuildEnv::Refresh()
{
    // The new table is complete before the old one is released, so an exception while reading
    // leaves the old one in place.
    Current() = std::make_unique<BuildEnv>(ReadAsset());
}

std::map<std::string, Platform::Io::SerialValue> BuildEnv::ReadAsset()
{
    std::map<std::string, Platform::Io::SerialValue> map;
    const auto asset = Platform::Engine::Resources::LoadText(AssetName);
    if (!asset) {
        Platform::Core::LogError(std::string("Build env asset not found at '") + AssetName +
                                 "'. Run Pre-Process at least once!");
        return map;
    }
    // Blank text counts as an empty table and is kept from the parser.
    if (asset->text.find_first_not_of(" \t\r\n") == std::string::npos) {
        return map;
    }
    const Platform::Io::SerialValue value = Platform::Io::SerialText::FromJson(asset->text);
    if (value.IsObject()) {
        for (const auto& [key, member] : value.AsObject()) {
            map.insert_or_assign(key, member);
        }
    }
    return map;
}

bool BuildEnv::ContainsPref(const std::string& key) const
{
    return Dict.count(key) != 0;
}

std::optional<std::string> BuildEnv::GetPref(const std::string& key) const
{
    const auto it = Dict.find(key);
    if (it == Dict.end()) {
        throw KeyNotFoundException("The given key '" + key + "' was not present in the dictionary.");
    }
    using Kind = Platform::Io::SerialValue::Kind;
    const Platform::Io::SerialValue& value = it->second;
    switch (value.kind()) {
    case Kind::Null:
        return std::nullopt;
    case Kind::String:
        return value.AsString();
    case Kind::Bool:
        return value.AsBool() ? "True" : "False";
    case Kind::Integer:
        return std::to_string(value.AsInteger());
    case Kind::Number:
        return NumberText(value.AsNumber());
    // Arrays and objects are returned as JSON text.
    default:
        return Platform::Io::SerialText::ToJson(value);
    }
}

} // namespace HLDN::Core
