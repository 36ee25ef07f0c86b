#pragma once
// Failures of the game's JSON reading and typed access. The messages are the
// callers' contract ("Missing m_Id", "Expected m_Pos of type Vector2 but was ...").

#include <stdexcept>
#include <string>

namespace Mirabon::Zovudedu::Json {

// A field error of the typed access, or any other failure that carries a message.
class JsonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A number text that does not parse.
class JsonFormatException : public JsonException {
public:
    using JsonException::JsonException;
};

// A number beyond the range of its type.
class JsonOverflowException : public JsonFormatException {
public:
    using JsonFormatException::JsonFormatException;
};

// A value of another kind than the one needed (a list where an object must be).
class InvalidCastException : public JsonException {
public:
    using JsonException::JsonException;
};

// A key that must be present and is not.
class KeyNotFoundException : public JsonException {
public:
    using JsonException::JsonException;
};

} // namespace Mirabon::Zovudedu::Json
