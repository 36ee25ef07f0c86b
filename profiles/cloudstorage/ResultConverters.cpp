/*
 * Parses a storage answer into a tree, checks its shape and copies what is needed into a new
 * result record. The three readers share the same path: load the root object, find the required
 * members whatever their case, then convert the values to text. The finders return references into
 * the tree, so each reader keeps the root alive until it has finished copying. Listings have a
 * loop of their own, because they keep inner keys as sent and tell null from empty text.
 */
#include "profiles/cloudstorage/ResultConverters.h"

#include "platform/core/Log.h"
#include "platform/crypto/Base64.h"
#include "platform/io/serialization/SerialText.h"
#include "platform/io/serialization/SerializationError.h"

#include <algorithm>
#include <cctype>

namespace Quillet::CloudStorage::Utilities {

namespace {

using Platform::Io::SerializationError;
using Platform::Io::SerialText;
using Platform::Io::SerialValue;

// Works byte by byte; the unsigned parameter matters because tolower is undefined for negative
// values.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// An array or a bare number is valid JSON and parses, so the kind of the root needs its own check.
SerialValue LoadObject(std::string_view json)
{
    SerialValue value = SerialText::FromJson(json);
    if (!value.IsObject()) {
        throw SerializationError("The answer is not a JSON object");
    }
    return value;
}

// Only the member's name is lowered, so the key must be passed in lower case or it will never
// match. The result points into the object and must not outlive it.
const SerialValue& Member(const SerialValue& object, std::string_view key)
{
    for (const auto& [name, value] : object.AsObject()) {
        if (Lower(name) == key) {
            return value;
        }
    }
    throw SerializationError("Required member '" + std::string(key) + "' is missing");
}

const SerialValue& ObjectMember(const SerialValue& object, std::string_view key)
{
    const SerialValue& value = Member(object, key);
    if (!value.IsObject()) {
        throw SerializationError("Member '" + std::string(key) + "' is not an object");
    }
    return value;
}

// A string as it is, anything else as its JSON text.
std::string ScalarText(const SerialValue& value)
{
    // Writing a string as JSON would put quotes around it, so abc is taken directly; the number 3
    // becomes "3" and true becomes "true".
    return value.kind() == SerialValue::Kind::String ? value.AsString() : SerialText::ToJson(value);
}

void AddUnique(MetadataMap& map, std::string key, MetadataValue value)
{
    // The key is passed as a copy, which leaves it usable in the message.
    if (!map.TryAdd(key, std::move(value))) {
        throw SerializationError("An item with the same key has already been added. Key: " + key);
    }
}

// A member's value as text: a string as it is, null as empty text, another
// scalar, an object or an array as its JSON text.
std::string TextOf(const SerialValue& value)
{
    return value.IsNull() ? std::string() : ScalarText(value);
}

// Read and write answers: keys lower-cased.
std::shared_ptr<MetadataMap> AnswerMetadata(const SerialValue& object)
{
    auto map = std::make_shared<MetadataMap>();
    for (const auto& [name, value] : ObjectMember(object, "metadata").AsObject()) {
        // Uniqueness is judged after lowering: "K" and "k" in one answer clash and the whole
        // answer is refused.
        AddUnique(*map, Lower(name), TextOf(value));
    }
    return map;
}

} // namespace

std::shared_ptr<Models::MetadataListResult> ListResultConverter::Read(std::string_view json)
{
    const SerialValue root = LoadObject(json);
    auto result = std::make_shared<Models::MetadataListResult>();
    for (const auto& [path, entry] : ObjectMember(root, "inventory").AsObject()) {
        if (!entry.IsObject()) {
            throw SerializationError("The metadata of '" + path + "' is not an object");
        }
        auto metadata = std::make_shared<Models::MetadataResult>();
        for (const auto& [key, value] : entry.AsObject()) {
            // Stricter than the read and write answers, where a nested object or array is kept as
            // JSON text.
            if (value.IsObject() || value.IsArray()) {
                throw SerializationError("The metadata value '" + key + "' is not a scalar");
            }
            // The key is not lowered, so "K" and "k" may stand side by side here. The new record's
            // map is written to directly, so the record must start with one.
            AddUnique(*metadata->metadata, key, value.IsNull() ? MetadataValue() : MetadataValue(ScalarText(value)));
        }
        // Paths that differ only in case, such as "A" and "a", would become one entry, so the
        // second is refused instead of silently replacing the first.
        const std::string lowered = Lower(path);
        if (!result->Inventory.TryAdd(lowered, std::move(metadata))) {
            throw SerializationError("An item with the same key has already been added. Key: " + lowered);
        }
    }
    return result;
}

std::shared_ptr<Models::ReadResult> ReadResultConverter::Read(std::string_view json)
{
    const SerialValue root = LoadObject(json);
    // The object holds a whole saved content: only its size and member names go to the log.
    std::string members;
    for (const auto& member : root.AsObject()) {
        members += (members.empty() ? "" : ", ") + member.first;
    }
    // Logged before the members are checked, so an answer refused for its shape below still leaves
    // its size and names behind.
    Platform::Core::Log("ReadResultConverter: " + std::to_string(json.size()) + " characters, members: " + members);

    auto result = std::make_shared<Models::ReadResult>();
    const SerialValue& file = Member(root, "file");
    if (file.kind() == SerialValue::Kind::String) {
        try {
            result->File = Platform::Crypto::Base64::Decode(file.AsString());
        } catch (const Platform::Crypto::Base64FormatError& e) {
            // Rethrown as the JSON error so that callers have one exception type to handle for a
            // malformed answer.
            throw SerializationError(std::string("Member 'file': ") + e.what());
        }
    } else if (!file.IsNull()) {
        // Null is let through and leaves the record's file as it was created; a number such as 3
        // ends here.
        throw SerializationError("Member 'file' is not a Base64 string");
    }
    result->metadata = AnswerMetadata(root);
    return result;
}

std::shared_ptr<Models::UpdateResult> UpdateResultConverter::Read(std::string_view json)
{
    const SerialValue root = LoadObject(json);
    auto result = std::make_shared<Models::UpdateResult>();
    // The member must be there, but its value may be null, which gives an empty path.
    result->PathToResource = TextOf(Member(root, "pathtoresource"));
    result->metadata = AnswerMetadata(root);
    return result;
}

} // namespace Quillet::CloudStorage::Utilities
