#pragma once
// What a diagnostics report is made of: build and device facts as key/value
// pairs, and one archive of data.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Mirabon::Diagnostics::Reports {

struct DiagnosticsData {
    std::vector<std::uint8_t> bytes;
    std::string fileName;
};

class IDiagnosticReportBuilder {
public:
    virtual ~IDiagnosticReportBuilder() = default;
    virtual std::vector<std::pair<std::string, std::string>> GetMetadata() = 0;
    virtual DiagnosticsData GetData() = 0;
};

} // namespace Mirabon::Diagnostics::Reports
