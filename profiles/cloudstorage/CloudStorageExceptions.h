#pragma once
// The errors of the cloud-storage client. A backend error means the store or the
// HTTP layer refused the request and carries its status; a network error means no
// answer came. The general missing-key and not-implemented errors of the library
// sit here too.

#include "libs/net/HttpStatusCode.h"
#include "platform/net/HttpRequest.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

namespace Quillet::CloudStorage {

class KeyNotFoundException : public std::runtime_error {
public:
    explicit KeyNotFoundException(const std::string& key)
        : std::runtime_error("The given key '" + key + "' was not present in the dictionary."), key(key)
    {
    }
    std::string key;
};

class NotImplementedException : public std::runtime_error {
public:
    NotImplementedException() : std::runtime_error("The method or operation is not implemented.") {}
};

class CloudStorageExceptionBase : public std::runtime_error {
public:
    explicit CloudStorageExceptionBase(const std::string& message) : std::runtime_error(message) {}
    CloudStorageExceptionBase(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), m_Inner(std::move(inner))
    {
    }

    const std::exception_ptr& InnerException() const { return m_Inner; }
    // The inner error when it is a failed web request's record, otherwise none.
    std::optional<Platform::Net::WebRequestException> WebRequestException() const;

private:
    std::exception_ptr m_Inner;
};

class CloudStorageBackendException : public CloudStorageExceptionBase {
public:
    CloudStorageBackendException(Mirabon::Net::Http::HttpStatusCode status, const std::string& message)
        : CloudStorageExceptionBase(message), StatusCode(status)
    {
    }
    CloudStorageBackendException(Mirabon::Net::Http::HttpStatusCode status, const std::string& message,
                                 std::exception_ptr inner)
        : CloudStorageExceptionBase(message, std::move(inner)), StatusCode(status)
    {
    }

    // Any number the answer had, also one that no member names.
    Mirabon::Net::Http::HttpStatusCode StatusCode;
};

class CloudStorageNetworkException : public CloudStorageExceptionBase {
public:
    using CloudStorageExceptionBase::CloudStorageExceptionBase;

    bool IsTimeoutError() const;
};

class CloudStorageConflictException : public CloudStorageExceptionBase {
public:
    explicit CloudStorageConflictException(const std::string& message) : CloudStorageExceptionBase(message) {}
};

} // namespace Quillet::CloudStorage
