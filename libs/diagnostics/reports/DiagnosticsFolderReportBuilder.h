#pragma once
// A report of one folder of the app's data: the folder zipped (its own archive,
// hidden entries, the engine's "Unity" entries and the secure store's file left
// out, links not followed), with the build and device facts.

#include "libs/diagnostics/reports/IDiagnosticReportBuilder.h"

#include <filesystem>
#include <string>

namespace Mirabon::Diagnostics::Reports {

class DiagnosticsFolderReportBuilder : public IDiagnosticReportBuilder {
public:
    struct Settings {
        // Relative to the data folder; empty for the data folder itself.
        std::string sourceFolder;
        std::string fileNameWithoutExtension = "DiagnosticsReport";
    };

    explicit DiagnosticsFolderReportBuilder(Settings settings);

    // The fourteen pairs, from "version" to "graphicsDeviceType".
    std::vector<std::pair<std::string, std::string>> GetMetadata() override;
    // Zips the folder into a file in the data folder, reads it and deletes it.
    DiagnosticsData GetData() override;

    std::filesystem::path SourceFolderPath() const;
    std::filesystem::path SourceTargetFile() const;

    // The device's user-visible name is often its owner's: it is not sent.
    static constexpr const char* NeutralDeviceName = "N/A";

protected:
    Settings settings;
};

} // namespace Mirabon::Diagnostics::Reports
