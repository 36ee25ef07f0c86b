#pragma once
// How a failed upload of a diagnostics report is raised: with the HTTP response
// code (0 when there was no response) and the request's error; the network kind
// marks a failure without a usable response.

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

namespace Mirabon::Diagnostics::Reports {

class DiagnosticsReporterException : public std::runtime_error {
public:
    DiagnosticsReporterException(std::int64_t statusCode, const std::string& message,
                                 std::exception_ptr innerException = nullptr)
        : std::runtime_error(message), StatusCode(statusCode), InnerException(std::move(innerException))
    {
    }

    std::int64_t StatusCode;
    std::exception_ptr InnerException;
};

class DiagnosticsReporterNetworkException : public DiagnosticsReporterException {
public:
    using DiagnosticsReporterException::DiagnosticsReporterException;
};

} // namespace Mirabon::Diagnostics::Reports
