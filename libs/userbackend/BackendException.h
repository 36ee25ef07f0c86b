#pragma once
// The user backend's failures: a refusal with the answer's status, no answer at
// all, and a client that has nothing to authenticate with.

#include "libs/net/HttpStatusCode.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace HLDN::Backend {

class BackendExceptionBase : public std::runtime_error {
public:
    explicit BackendExceptionBase(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), InnerException(std::move(inner))
    {
    }
    std::exception_ptr InnerException;
};

class BackendException : public BackendExceptionBase {
public:
    BackendException(Mirabon::Net::Http::HttpStatusCode statusCode, const std::string& message,
                     std::exception_ptr inner = nullptr)
        : BackendExceptionBase(message, std::move(inner)), StatusCode(statusCode)
    {
    }
    Mirabon::Net::Http::HttpStatusCode StatusCode;
};

class BackendNetworkException : public BackendExceptionBase {
public:
    using BackendExceptionBase::BackendExceptionBase;
};

} // namespace HLDN::Backend

namespace HLDN::Backend::Authenticator {

class CannotAuthenticateException : public std::runtime_error {
public:
    CannotAuthenticateException() : std::runtime_error("Cannot authenticate now") {}
    explicit CannotAuthenticateException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace HLDN::Backend::Authenticator
