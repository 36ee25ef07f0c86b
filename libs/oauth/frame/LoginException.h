#pragma once
// A failure of the per-frame sign-in library, with its message.

#include <stdexcept>
#include <string>

namespace HLDN::Backend::OAuth {

class LoginException : public std::runtime_error {
public:
    explicit LoginException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace HLDN::Backend::OAuth
