/*
 * Looks inside a client error for its cause, and tells a timeout by its message text.
 */
#include "profiles/cloudstorage/CloudStorageExceptions.h"

#include "profiles/cloudstorage/Constants.h"

namespace Quillet::CloudStorage {

std::optional<Platform::Net::WebRequestException> CloudStorageExceptionBase::WebRequestException() const
{
    // Rethrowing a null exception_ptr is undefined, so an error without an inner one stops here.
    if (!m_Inner) {
        return std::nullopt;
    }
    try {
        std::rethrow_exception(m_Inner);
    } catch (const Platform::Net::WebRequestException& record) {
        return record;
    } catch (...) {
        return std::nullopt;
    }
}

bool CloudStorageNetworkException::IsTimeoutError() const
{
    // The std::string makes this compare characters; two plain char pointers would compare
    // addresses.
    return what() == std::string(Constants::Error::RequestTimeout);
}

} // namespace Quillet::CloudStorage
