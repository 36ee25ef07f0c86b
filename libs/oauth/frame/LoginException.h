#pragma once
// A failure of the per-frame sign-in library, with its message.

#include <stdexcept>
#include <string>

namespace HLDN::Backend::OAuth {

class LoginException : public std::runtime_error {
public:
    explicit LoginException(const std::string& message) : std::runtime_error(message) {}
};

// No step of the per-frame client raises it; callers may.
class OAuthException : public std::runtime_error {
public:
    explicit OAuthException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace HLDN::Backend::OAuth
