#pragma once
// Readers of the store's JSON answers, one record type each. The answer is one
// JSON object whose members are matched without regard to case (the first match
// wins); a wrong shape, a missing member or a duplicate key throws the JSON
// library's SerializationError. None of them writes: Write throws
// NotImplementedException.

#include "profiles/cloudstorage/Results.h"

#include <memory>
#include <string>
#include <string_view>

namespace Quillet::CloudStorage::Utilities {

template <class T>
class ReadOnlyJsonConverter {
public:
    [[noreturn]] static std::string Write(const T&) { throw NotImplementedException(); }
};

// {"inventory": {path: {key: value}}}: paths lower-cased, inner keys as sent, null
// values absent.
class ListResultConverter : public ReadOnlyJsonConverter<Models::MetadataListResult> {
public:
    static std::shared_ptr<Models::MetadataListResult> Read(std::string_view json);
};

// {"file": Base64, "metadata": {key: value}}: keys lower-cased, null values empty.
// Logs the answer's size and member names, never its content.
class ReadResultConverter : public ReadOnlyJsonConverter<Models::ReadResult> {
public:
    static std::shared_ptr<Models::ReadResult> Read(std::string_view json);
};

// {"pathToResource": text, "metadata": {key: value}}, metadata as above.
class UpdateResultConverter : public ReadOnlyJsonConverter<Models::UpdateResult> {
public:
    static std::shared_ptr<Models::UpdateResult> Read(std::string_view json);
};

} // namespace Quillet::CloudStorage::Utilities
