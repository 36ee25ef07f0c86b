#pragma once
// A sign-in failure of the asynchronous client: a message, or a failed HTTP
// request whose outcome (status, error text, response text) it keeps.

#include "platform/net/HttpRequest.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace Quillet::OAuth {

class OAuthException : public std::runtime_error {
public:
    explicit OAuthException(const std::string& message) : std::runtime_error(message) {}
    explicit OAuthException(const Platform::Net::WebRequestException& failure)
        : std::runtime_error(failure.what()), requestFailure(failure)
    {
    }

    std::optional<Platform::Net::WebRequestException> requestFailure;
};

} // namespace Quillet::OAuth
