#pragma once
// The kinds of failure that the stores report and that the data-storage manager
// tells apart. Input/output failures are the file layer's (Platform::Io::IoError,
// FileNotFoundError, DirectoryNotFoundError).

#include <stdexcept>
#include <string>

namespace HLDN::Persistence {

// A malformed serial text, or keys that cannot be rebuilt into a map.
class ArgumentException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InvalidOperationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stored value of another type than the one asked for.
class InvalidCastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class KeyNotFoundException : public std::runtime_error {
public:
    explicit KeyNotFoundException(const std::string& key)
        : std::runtime_error("The given key '" + key + "' was not present in the dictionary.")
    {
    }
};

// A model or map that is missing where one must be.
class NullReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace HLDN::Persistence
