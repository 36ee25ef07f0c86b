#pragma once
// Failures of the file layer. Reads report absence with std::optional; writes,
// folder changes and refused paths throw these, with the path in the message.

#include <stdexcept>
#include <string>

namespace Platform::Io {

class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A relative path that would leave the folder it is joined under.
class PathError : public IoError {
public:
    using IoError::IoError;
};

} // namespace Platform::Io
