/*
 * Packs a folder of the app's data into a zip held in memory, and collects build and device facts
 * as pairs of text. GetData writes the archive to a file in the data folder while it walks the
 * source breadth first, then closes it, reads it back and deletes it. The archive's path is fixed
 * by the settings, so calls that share it must not overlap. Trouble with a single file or folder
 * is reported on the error stream and skipped, while an archive that cannot be read back ends the
 * call with an exception.
 */
#include "libs/diagnostics/reports/DiagnosticsFolderReportBuilder.h"

#include "libs/appservices/buildenv/BuildEnv.h"
#include "libs/diagnostics/crashreporting/SystemInfoUtil.h"

#include "platform/core/Application.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Files.h"
#include "platform/io/IoError.h"
#include "platform/io/SecureStore.h"
#include "platform/io/ZipWriter.h"
#include "platform/os/SystemInfo.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <iostream>

namespace Mirabon::Diagnostics::Reports {

namespace fs = std::filesystem;

namespace {

// The lambda takes an unsigned char because tolower is undefined for negative values other than
// EOF, and bytes above 127 are negative where char is signed.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

DiagnosticsFolderReportBuilder::DiagnosticsFolderReportBuilder(Settings settings) : settings(std::move(settings)) {}

fs::path DiagnosticsFolderReportBuilder::SourceFolderPath() const
{
    return Platform::Io::DataFolder::Join(settings.sourceFolder);
}

fs::path DiagnosticsFolderReportBuilder::SourceTargetFile() const
{
    return Platform::Io::DataFolder::Join(settings.fileNameWithoutExtension + ".zip");
}

// A build fact without a value becomes an empty string, so the keys and their order are the same
// for every build.
std::vector<std::pair<std::string, std::string>> DiagnosticsFolderReportBuilder::GetMetadata()
{
    const HLDN::Core::BuildEnv& env = HLDN::Core::BuildEnv::instance();
    const auto& graphics = Platform::Os::SystemInfo::graphicsDevice();
    return {
        {"version", env.GetFullVersionNumber().value_or("")},
        {"isEditor", Platform::Core::Application::IsEditor() ? "True" : "False"},
        {"buildProductId", env.GetBuildProductId().value_or("")},
        {"bundleId", env.GetPref("BUILD_BUNDLE_ID").value_or("")},
        {"os", Platform::Os::SystemInfo::operatingSystem()},
        {"deviceModel", HLDN::CrashReporting::SystemInfoUtil::GetDeviceModel()},
        {"deviceName", NeutralDeviceName},
        {"processorType", Platform::Os::SystemInfo::processorType()},
        {"systemMemorySize", std::to_string(Platform::Os::SystemInfo::systemMemorySize())},
        {"graphicsMemorySize", std::to_string(graphics.memorySize)},
        {"graphicsDeviceName", graphics.name},
        {"graphicsDeviceVendor", graphics.vendor},
        {"graphicsDeviceVersion", graphics.version},
        {"graphicsDeviceType", graphics.type},
    };
}

DiagnosticsData DiagnosticsFolderReportBuilder::GetData()
{
    const fs::path source = SourceFolderPath();
    const fs::path target = SourceTargetFile();
    // Both steps come before the walk: the first clears a stale archive from the target path, the
    // second turns a missing source into an empty folder, which gives an empty archive and no
    // listing error.
    Platform::Io::Files::DeleteFile(target);
    Platform::Io::Files::CreateFolder(source);

    // Compared in lower case, so the archive is still recognised where the file system reports its
    // path in another case.
    const std::string targetKey = Lower(target.generic_string());
    const std::string prefix = source.generic_string();
    {
        // The block ends the writer's life before the file is read back and deleted.
        Platform::Io::ZipWriter archive(target);
        // Folders are taken from the front and subfolders added at the back, which makes the walk
        // breadth first without recursion: with a.txt and Logs/b.txt in the source, a.txt is
        // packed first.
        std::deque<fs::path> folders{source};
        while (!folders.empty()) {
            const fs::path folder = folders.front();
            folders.pop_front();
            std::vector<fs::path> files;
            std::error_code error;
            // The error_code forms report a failure through error instead of throwing, so one
            // unreadable folder does not end the report.
            fs::directory_iterator it(folder, error);
            for (; !error && it != fs::directory_iterator(); it.increment(error)) {
                // Links are not followed: a link could bring in anything on the device.
                // An entry gone since the listing began (an atomic save's temporary
                // file) is skipped, not the folder.
                std::error_code entryError;
                const fs::file_status status = it->symlink_status(entryError);
                if (entryError) {
                    continue;
                }
                if (fs::is_directory(status)) {
                    folders.push_back(it->path());
                } else if (fs::is_regular_file(status)) {
                    files.push_back(it->path());
                }
            }
            // A listing that breaks off loses this folder's own files, but subfolders queued
            // before the error are still walked.
            if (error) {
                std::cerr << "Cannot list the folder '" << folder.string() << "': " << error.message() << "\n";
                continue;
            }
            for (const fs::path& file : files) {
                const std::string path = file.generic_string();
                // When the source is the data folder itself, the walk meets the archive being
                // written, which must not be packed into itself.
                if (Lower(path) == targetKey) {
                    continue;
                }
                // Makes the name relative to the source: for source /data/app and file
                // /data/app/Logs/a.log, cutting the prefix leaves /Logs/a.log, and stripping the
                // leading slashes gives Logs/a.log.
                std::string name = path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
                name.erase(0, name.find_first_not_of('/') == std::string::npos ? name.size()
                                                                               : name.find_first_not_of('/'));
                name.erase(0, name.find_first_not_of('\\') == std::string::npos ? name.size()
                                                                                : name.find_first_not_of('\\'));
                if (name.empty() || name.rfind("Unity", 0) == 0 || name.front() == '.') {
                    continue;
                }
                // The secure store's file holds the sign-in tokens where no Secret
                // Service runs: credentials never leave the device in a report.
                if (file.filename() == Platform::Io::OwnerOnlyFileStore::FileName) {
                    continue;
                }
                // Read now, without following a link and checked to be still inside:
                // the file may have been swapped for a link since the listing.
                std::optional<std::vector<std::uint8_t>> bytes;
                try {
                    bytes = Platform::Io::Files::ReadBytesInside(file, source);
                } catch (const Platform::Io::IoError& e) {
                    std::cerr << "Skipped '" << name << "': " << e.what() << "\n";
                    continue;
                }
                if (bytes) {
                    archive.AddBytes(name, *bytes);
                }
            }
        }
        // A zip's central directory stands at its end, so the file is complete only after closing.
        archive.Close();
    }

    DiagnosticsData data;
    data.fileName = settings.fileNameWithoutExtension + ".zip";
    auto bytes = Platform::Io::Files::ReadBytes(target);
    // Deleted before the result is checked, so a failed read does not leave the archive behind
    // either.
    Platform::Io::Files::DeleteFile(target);
    if (!bytes) {
        throw Platform::Io::IoError("Cannot read the archive '" + target.string() + "'");
    }
    data.bytes = std::move(*bytes);
    return data;
}

} // namespace Mirabon::Diagnostics::Reports
