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

// A file that is not there, or whose folder is not there: what a read meets
// before the first save, as opposed to a file that exists but cannot be read.
class FileNotFoundError : public IoError {
public:
    using IoError::IoError;
};

class DirectoryNotFoundError : public IoError {
public:
    using IoError::IoError;
};

// A relative path that would leave the folder it is joined under.
class PathError : public IoError {
public:
    using IoError::IoError;
};

} // namespace Platform::Io
