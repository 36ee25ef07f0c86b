#pragma once
// The error kinds the localisation library raises; what() is the library's message.

#include <stdexcept>
#include <string>

namespace HLDN::Zezireduzoziz {

// A bad argument: a repeated or unknown registration, an illegal removal, a missing key.
class ArgumentException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An argument that names nothing known: a locale, name or culture no locale matches.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

// An operation the current data cannot support: a missing bundle, no parser, a bad path.
class InvalidOperationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A record or bundle handed to a repository or manager of another kind.
class InvalidCastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A required argument that is none; what() is the message, ParamName() the parameter.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName, const std::string& message = "Value cannot be null.")
        : ArgumentException(message), m_ParamName(std::move(paramName))
    {
    }
    const std::string& ParamName() const { return m_ParamName; }

private:
    std::string m_ParamName;
};

// A reference that the scene data should have set is missing.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A key that names nothing in a map: an unsupported external bundle format.
class KeyNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace HLDN::Zezireduzoziz
