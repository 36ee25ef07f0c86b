#pragma once
// The login-session controller's failure: a message and, when it wraps one, the
// failure underneath.

#include <exception>
#include <stdexcept>
#include <string>

namespace HLDN::LoginAccess {

class LoginAccessException : public std::runtime_error {
public:
    explicit LoginAccessException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), InnerException(std::move(inner))
    {
    }
    std::exception_ptr InnerException;
};

} // namespace HLDN::LoginAccess
