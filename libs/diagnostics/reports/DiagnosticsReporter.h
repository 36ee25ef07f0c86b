#pragma once
// Uploads a diagnostics report as one multipart form: the archive as "File", the
// user's message as "message", then the builder's pairs in order. It goes only to
// the configured https endpoint, with the peer's certificate and host checked and
// no redirect followed; the connection and a stalled transfer are bounded.

#include "libs/diagnostics/reports/DiagnosticsReporterException.h"
#include "libs/diagnostics/reports/IDiagnosticReportBuilder.h"
#include "libs/diagnostics/reports/IDiagnosticsReporter.h"
#include "libs/net/authentication/IAuthenticator.h"

#include "platform/net/HttpRequest.h"

#include <cstddef>
#include <exception>
#include <map>
#include <memory>
#include <string>

namespace Mirabon::Diagnostics::Reports {

class DiagnosticsReporter : public IDiagnosticsReporter, public HLDN::Backend::Authenticator::IAuthenticable {
public:
    struct Settings {
        // The upload endpoint; none is built in, and without one Report fails at once.
        std::string endPoint;
    };
    static constexpr int ConnectTimeoutSeconds = 30;
    static constexpr int StallTimeoutSeconds = 60;
    // Bounds beside the stall limit: a server trickling a byte a second, or
    // answering with gigabytes, fails the report instead of holding it.
    static constexpr int UploadTimeoutSeconds = 300;
    static constexpr std::size_t MaxAnswerBytes = 64 * 1024;

    DiagnosticsReporter(Settings settings, std::shared_ptr<IDiagnosticReportBuilder> reportBuilder);

    std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> Authenticator() const override
    {
        return m_Authenticator;
    }
    void SetAuthenticator(std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> authenticator) override
    {
        m_Authenticator = std::move(authenticator);
    }

    virtual std::map<std::string, std::string> AuthorizationHeaders();

    Platform::Async::Task<> Report(std::string message, Platform::Async::CancellationToken cancellationToken,
                                   std::shared_ptr<Platform::Async::IProgress<float>> progress) override;

    // The error a failed request is raised as.
    static std::exception_ptr ParseBackendException(const Platform::Net::HttpRequest& request);

protected:
    Settings settings;
    std::shared_ptr<IDiagnosticReportBuilder> reportBuilder;

private:
    std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> m_Authenticator;
};

} // namespace Mirabon::Diagnostics::Reports
