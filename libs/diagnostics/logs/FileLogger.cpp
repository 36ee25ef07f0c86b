/*
 * Turns each log message into a timestamped entry and appends it to a file, first moving the file
 * aside if it has outgrown its limit. Logging runs the one-time set-up itself, so calling
 * Initialize beforehand is optional. Exceptions end in the logging method, where a flag limits the
 * report to the first failure of a run.
 */
#include "libs/diagnostics/logs/FileLogger.h"

#include "platform/io/Files.h"

#include <cstdio>
#include <ctime>
#include <system_error>

namespace Mirabon::Diagnostics::Logs {

namespace fs = std::filesystem;

FileLogger::FileLogger(Settings settings) : settings(std::move(settings))
{
    const fs::path path(this->settings.filePath);
    // The previous file's name is built from stem and extension, so both are needed:
    // `logs/app.log` gives `logs/app-prev.log`. A bare `.log` counts as a stem without extension
    // and is refused.
    if (!path.has_extension() || path.stem().empty()) {
        throw ArgumentException("file path must contain an extension");
    }
    filePreviousPath = path.parent_path() / (path.stem().string() + "-prev" + path.extension().string());
}

void FileLogger::Initialize()
{
    if (initialized) {
        return;
    }
    // Set first: the line below comes back here through the log hook.
    initialized = true;
    std::error_code error;
    // Made absolute because a bare file name has an empty parent path, which could be neither
    // created nor reported.
    const fs::path folder = fs::absolute(fs::path(settings.filePath), error).parent_path();
    if (!fs::exists(folder, error)) {
        try {
            Platform::Io::Files::CreateFolder(folder);
        } catch (const std::exception&) {
            // The first entry's failure tells it.
        }
    }
    Platform::Core::Log("Initialize filelogger in : " + folder.string());
}

std::string FileLogger::FormatTimestamp(std::chrono::system_clock::time_point time)
{
    const auto sinceEpoch = time.time_since_epoch();
    // Rounding down, not towards zero, keeps the remainder within 0 to 999 ms even for times
    // before 1970.
    auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    const int millis = static_cast<int>(std::chrono::floor<std::chrono::milliseconds>(sinceEpoch - seconds).count());
    const std::time_t whole = static_cast<std::time_t>(seconds.count());
    std::tm utc{};
    gmtime_r(&whole, &utc);
    char text[64];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec);
    std::string out = text;
    if (millis > 0) {
        char fraction[16];
        // Padding comes before the zeros are dropped, so that leading zeros survive: 40 becomes
        // `040` and then `.04`, while 500 becomes `.5`.
        std::snprintf(fraction, sizeof(fraction), "%03d", millis);
        std::string digits = fraction;
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
        }
        out += "." + digits;
    }
    return out + "Z";
}

std::string FileLogger::FormatEntry(std::chrono::system_clock::time_point time, const std::string& message,
                                    const std::string& stackTrace, LogType logType)
{
    // Appended, not "[" + text: GCC 12 warns wrongly (-Wrestrict) on a literal
    // put before a string.
    std::string line(1, '[');
    line += FormatTimestamp(time);
    line += "] ";
    line += Platform::Core::LogTypeName(logType);
    line += ": ";
    line += message;
    if ((logType == LogType::Log || logType == LogType::Exception) && !stackTrace.empty()) {
        line += "\nStackTrace: ";
        line += stackTrace;
    }
    line += '\n';
    return line;
}

void FileLogger::Log(const std::string& message, const std::string& stackTrace, LogType logType)
{
    // Nothing of a failed entry may reach the caller: the entry is lost, that is all.
    try {
        Initialize();
        const std::string entry = FormatEntry(std::chrono::system_clock::now(), message, stackTrace, logType);
        const fs::path path(settings.filePath);
        std::error_code error;
        if (fs::is_regular_file(path, error)) {
            const auto size = fs::file_size(path, error);
            // Checked before the entry is added: a file of exactly the maximum stays, and the last
            // entry may carry it past the limit until the next call.
            if (!error && size > static_cast<std::uintmax_t>(settings.maxSize)) {
                fs::remove(filePreviousPath, error);
                fs::rename(path, filePreviousPath, error);
            }
        }
        // The entry already ends in a line break; this second one leaves a blank line between
        // entries.
        Platform::Io::Files::AppendText(path, entry + '\n');
        // A success rearms the report, so a later failure is told again.
        failing = false;
    } catch (const std::exception& e) {
        // The log cannot tell its own failure: the standard error does, once.
        if (!failing) {
            failing = true;
            std::fprintf(stderr, "zovudedu: the log file cannot be written, entries are lost: %s\n", e.what());
        }
    } catch (...) {
    }
}

} // namespace Mirabon::Diagnostics::Logs
