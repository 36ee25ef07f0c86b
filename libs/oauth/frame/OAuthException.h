#pragma once
// A failure with a message, of the per-frame client's kind; no step of the
// client raises it (its failures are events, or LoginException).

#include <stdexcept>
#include <string>

namespace HLDN::Backend::OAuth {

class OAuthException : public std::runtime_error {
public:
    explicit OAuthException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace HLDN::Backend::OAuth
