#pragma once
// A serial form that cannot be read (malformed text or bytes, a value of the wrong
// kind, an unknown type name) or a record that cannot be written. what() is the
// reader's or writer's own text.

#include <stdexcept>

namespace Platform::Io {

class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Platform::Io
