#pragma once
// The argument and state errors of the cloud-storage clients' own checks; what()
// is the message the client gives, exactly.

#include <stdexcept>
#include <string>

namespace Quillet::CloudStorage {

class ArgumentException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A required argument that is missing, empty or only white space.
class ArgumentNullException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

class InvalidOperationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A key added twice to one result's metadata.
class DuplicateKeyException : public ArgumentException {
public:
    explicit DuplicateKeyException(const std::string& key)
        : ArgumentException("An item with the same key has already been added. Key: " + key), key(key)
    {
    }
    std::string key;
};

} // namespace Quillet::CloudStorage
