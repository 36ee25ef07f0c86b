/*
 * Posts one diagnostics report and turns the ways it can fail into exceptions. Report checks the
 * endpoint, has the builder make the archive, fills the form and waits for the client; a request
 * that failed is translated by ParseBackendException, and an answer outside 2xx is raised by
 * Report itself. Report is a coroutine, so whatever it throws, the early refusals included,
 * reaches the caller through the returned task.
 */
#include "libs/diagnostics/reports/DiagnosticsReporter.h"

#include "platform/net/HttpClient.h"
#include "platform/net/MultipartForm.h"

namespace Mirabon::Diagnostics::Reports {

using Platform::Net::HttpResult;

DiagnosticsReporter::DiagnosticsReporter(Settings settings, std::shared_ptr<IDiagnosticReportBuilder> reportBuilder)
    : settings(std::move(settings)), reportBuilder(std::move(reportBuilder))
{
}

// Gives an empty map without an authenticator. It does not ask CanAuthenticate, which the caller
// has to do first.
std::map<std::string, std::string> DiagnosticsReporter::AuthorizationHeaders()
{
    std::map<std::string, std::string> headers;
    if (m_Authenticator) {
        m_Authenticator->AuthenticateRequestHeaders(headers);
    }
    return headers;
}

// The parameters are taken by value because the coroutine's frame must own them while it is
// suspended.
Platform::Async::Task<> DiagnosticsReporter::Report(std::string message,
                                                    Platform::Async::CancellationToken cancellationToken,
                                                    std::shared_ptr<Platform::Async::IProgress<float>> progress)
{
    // The report holds the user's logs: it goes nowhere but to a configured server over TLS.
    if (settings.endPoint.empty()) {
        throw DiagnosticsReporterException(0, "No diagnostics endpoint is configured");
    }
    if (settings.endPoint.rfind("https://", 0) != 0) {
        throw DiagnosticsReporterException(0, "The diagnostics endpoint must be an https address");
    }
    // Comes after both endpoint checks, so a refused report costs no zipping, and before the first
    // wait, so the archive is built within the caller's own call.
    const DiagnosticsData data = reportBuilder->GetData();
    // Shared, because the request is handed to the client and read again here after the wait for
    // its result and status.
    auto request = std::make_shared<Platform::Net::HttpRequest>("POST", settings.endPoint);
    request->allowedSchemes = "https";
    request->connectTimeout = ConnectTimeoutSeconds;
    request->stallTimeout = StallTimeoutSeconds;
    request->timeout = UploadTimeoutSeconds;
    request->maxResponseBytes = MaxAnswerBytes;

    Platform::Net::MultipartForm form;
    form.AddBinaryData("File", data.bytes, data.fileName, "application/zip");
    form.AddField("message", message);
    for (const auto& [key, value] : reportBuilder->GetMetadata()) {
        form.AddField(key, value);
    }
    if (m_Authenticator && m_Authenticator->CanAuthenticate()) {
        for (const auto& [name, value] : AuthorizationHeaders()) {
            request->SetRequestHeader(name, value);
        }
    }
    // Encoded once the last field is in; the content type goes with it because it names the
    // boundary that separates the parts.
    request->SetUploadBody(form.Encode(), form.ContentType());
    request->bufferResponse = true;

    co_await Platform::Net::HttpClient::Send(request, std::move(progress), std::move(cancellationToken));
    if (request->result != HttpResult::Success) {
        std::rethrow_exception(ParseBackendException(*request));
    }
    // Redirects are not followed: anything but a 2xx answer did not take the report.
    if (!request->AnsweredWith2xx()) {
        throw DiagnosticsReporterException(request->responseCode, "HTTP/1.1 " + std::to_string(request->responseCode));
    }
}

// The raw error text is kept as the cause. A connection error "timed out" becomes "Network Error:
// timed out", protocol and processing errors keep their text unchanged, and any other result is
// raised as the bare runtime_error.
std::exception_ptr DiagnosticsReporter::ParseBackendException(const Platform::Net::HttpRequest& request)
{
    const auto cause = std::make_exception_ptr(std::runtime_error(request.error));
    switch (request.result) {
    case HttpResult::ProtocolError:
    case HttpResult::DataProcessingError:
        return std::make_exception_ptr(DiagnosticsReporterException(request.responseCode, request.error, cause));
    case HttpResult::ConnectionError:
        return std::make_exception_ptr(
            DiagnosticsReporterNetworkException(request.responseCode, "Network Error: " + request.error, cause));
    default:
        return cause;
    }
}

} // namespace Mirabon::Diagnostics::Reports
