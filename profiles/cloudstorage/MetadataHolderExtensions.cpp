/*
 * Turns a holder's metadata into text, 32-bit numbers or dates, and strips or rewrites some of its
 * entries. The getters go through one lookup, which asks the holder for its map once, treats a
 * missing map like a missing key and hands back a copy; the typed getters then parse that copy.
 * Stripping in place and patching write through the pointer the holder returns, so they change the
 * holder only if it hands out its own map, not one made for the call.
 */
#include "profiles/cloudstorage/MetadataHolderExtensions.h"

#include "platform/core/FormatException.h"
#include "profiles/cloudstorage/Constants.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Quillet::CloudStorage {

namespace Field = Constants::MetadataField;

namespace {

// A copy: a holder may answer with a map made for the call.
MetadataValue Value(const IMetadataHolder& holder, const char* key)
{
    // The local pointer keeps a map made for the call alive until the value has been copied out;
    // At returns a reference into it.
    const auto map = holder.Metadata();
    if (!map) {
        throw KeyNotFoundException(key);
    }
    return map->At(key);
}

std::string Text(const IMetadataHolder& holder, const char* key)
{
    return Value(holder, key).value_or(std::string());
}

Platform::Core::DateTime Date(const IMetadataHolder& holder, const char* key)
{
    const MetadataValue value = Value(holder, key);
    if (!value) {
        // Reached only for a key that is present without a value; an absent key has already thrown
        // KeyNotFoundException in the lookup.
        throw Platform::Core::FormatException("String reference not set to an instance of a String.");
    }
    return Platform::Core::DateTime::Parse(*value);
}

bool IsManaged(const std::string& key)
{
    const auto& managed = MetadataHolderExtensions::managedMetadataFields();
    return std::find(managed.begin(), managed.end(), key) != managed.end();
}

} // namespace

const std::vector<std::string>& MetadataHolderExtensions::managedMetadataFields()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> fields = {Field::CreatedOn, Field::LastModified};
    return fields;
}

std::string MetadataHolderExtensions::GetIdentifier(const IMetadataHolder& h)
{
    return Text(h, Field::Identifier);
}
std::string MetadataHolderExtensions::GetETag(const IMetadataHolder& h)
{
    return Text(h, Field::ETag);
}
std::string MetadataHolderExtensions::GetMD5Hash(const IMetadataHolder& h)
{
    return Text(h, Field::Md5Hash);
}
std::string MetadataHolderExtensions::GetContentLength(const IMetadataHolder& h)
{
    return Text(h, Field::ContentLength);
}
std::string MetadataHolderExtensions::GetContentType(const IMetadataHolder& h)
{
    return Text(h, Field::ContentType);
}
std::string MetadataHolderExtensions::GetLastModified(const IMetadataHolder& h)
{
    return Text(h, Field::LastModified);
}
std::string MetadataHolderExtensions::GetCreatedOn(const IMetadataHolder& h)
{
    return Text(h, Field::CreatedOn);
}
std::string MetadataHolderExtensions::GetFileName(const IMetadataHolder& h)
{
    return Text(h, Field::FileName);
}
std::string MetadataHolderExtensions::GetContentMD5(const IMetadataHolder& h)
{
    return Text(h, Field::ContentMD5);
}
std::string MetadataHolderExtensions::GetAppVersion(const IMetadataHolder& h)
{
    return Text(h, Field::AppVersion);
}

std::int32_t MetadataHolderExtensions::GetDataFormatInt(const IMetadataHolder& h)
{
    return ParseInt32(Value(h, Field::DataFormatInt));
}

std::int32_t MetadataHolderExtensions::DataGeneration(const IMetadataHolder& h)
{
    return ParseInt32(Value(h, Field::DataGeneration));
}

Platform::Core::DateTime MetadataHolderExtensions::GetCreatedOnDateTime(const IMetadataHolder& h)
{
    return Date(h, Field::CreatedOn);
}

Platform::Core::DateTime MetadataHolderExtensions::GetLastModifiedDateTime(const IMetadataHolder& h)
{
    return Date(h, Field::LastModified);
}

std::int32_t MetadataHolderExtensions::ParseInt32(const MetadataValue& text)
{
    // One source for the exception, so a missing value and a malformed one report the same text.
    const auto fail = [] { return Platform::Core::FormatException("Input string was not in a correct format."); };
    if (!text) {
        throw fail();
    }
    // The view only narrows over the caller's text and copies nothing: " -12 " shrinks to "-12"
    // before the digits are read.
    std::string_view digits = *text;
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.front()))) {
        digits.remove_prefix(1);
    }
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.back()))) {
        digits.remove_suffix(1);
    }
    // from_chars takes a minus but no plus.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') {
        // "+2147483647" loses its plus here. "+-1" keeps it and is refused below; without the test
        // for a minus it would pass as -1. A lone "+" also stays and fails.
        digits.remove_prefix(1);
    }
    std::int32_t value = 0;
    // Parsing stops at the first character that is not a digit, so "12a" yields 12 with the end
    // short of the text; comparing the end refuses it. "2147483648" is one past the largest value
    // and comes back as a range error.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        throw fail();
    }
    return value;
}

std::shared_ptr<MetadataMap> MetadataHolderExtensions::GetUnmanagedMetadata(const IMetadataHolder& holder)
{
    auto map = holder.Metadata();
    // Here the caller shares the map with the holder, and later changes through either are seen by
    // both. A null map is passed on as null.
    if (!map || std::none_of(map->begin(), map->end(), [](const auto& e) { return IsManaged(e.first); })) {
        return map;
    }
    auto unmanaged = std::make_shared<MetadataMap>();
    for (const auto& [key, value] : *map) {
        if (!IsManaged(key)) {
            unmanaged->Set(key, value);
        }
    }
    return unmanaged;
}

void MetadataHolderExtensions::RemoveManaged(const IMetadataHolder& holder)
{
    // A null map leaves nothing to strip, and removing a key that is not there does nothing. The
    // map can be changed although the holder is const, because the pointer it returns is to a
    // non-const map.
    if (const auto map = holder.Metadata()) {
        for (const auto& key : managedMetadataFields()) {
            map->Remove(key);
        }
    }
}

namespace FrontEndProxy {

void MetadataHolderExtensions::Patch(const IMetadataHolder& holder)
{
    const auto map = holder.Metadata();
    if (!map) {
        throw KeyNotFoundException(Field::Md5Hash);
    }
    // The hash is looked up and copied before Set runs, so a missing hash throws with the old
    // identifier intact, and growth of the map cannot disturb the value. A hash without a value
    // makes the identifier valueless too.
    map->Set(Field::Identifier, map->At(Field::Md5Hash));
}

} // namespace FrontEndProxy

} // namespace Quillet::CloudStorage
