/*
 * Prepares a flavour's requests and turns the outcome of sending one into a quiet end or an
 * exception. BuildRequest only composes; the caller may still attach a body or ask for buffering
 * before handing the request to SendRequest. SendRequest reads the outcome from that same request
 * object once the client has finished with it.
 */
#include "profiles/cloudstorage/Service.h"

#include "platform/net/HttpClient.h"
#include "profiles/cloudstorage/CloudStorageUtility.h"

namespace Quillet::CloudStorage {

std::shared_ptr<Platform::Net::HttpRequest> Service::BuildRequest(const std::string& endpoint,
                                                                  const std::string& method, int timeout) const
{
    std::string address = uri;
    // The empty check guards back(): an address of nothing but slashes is stripped to an empty
    // text.
    while (!address.empty() && address.back() == '/') {
        address.pop_back();
    }
    address += "/" + StorageVersion() + "/" + endpoint;
    auto request = std::make_shared<Platform::Net::HttpRequest>(method, std::move(address));
    for (const auto& [name, value] : GetHeaders()) {
        request->SetRequestHeader(name, value);
    }
    // The parameter hides the field of the same name: a service built with 12 and called with 7
    // sends 7.
    request->timeout = timeout;
    return request;
}

Platform::Async::Task<> Service::SendRequest(std::shared_ptr<Platform::Net::HttpRequest> request, ProgressSink progress,
                                             Platform::Async::CancellationToken cancellationToken)
{
    co_await Platform::Net::HttpClient::Send(request, std::move(progress), std::move(cancellationToken));
    using Platform::Net::HttpResult;
    if (request->result == HttpResult::Success && request->AnsweredWith2xx()) {
        co_return;
    }
    const Platform::Net::WebRequestException record(*request);
    // This comes before the switch, whose default would throw the bare record for a redirect.
    if (record.result == HttpResult::Success) {
        // A redirect, which the client does not follow: the peer stored, removed
        // or sent nothing.
        throw Utilities::CloudStorageUtility::ParseBackendException(record);
    }
    switch (record.result) {
    case HttpResult::ProtocolError:
    case HttpResult::DataProcessingError:
        throw Utilities::CloudStorageUtility::ParseBackendException(record);
    case HttpResult::ConnectionError:
        throw CloudStorageNetworkException(record.what(), std::make_exception_ptr(record));
    default:
        throw record;
    }
}

} // namespace Quillet::CloudStorage
