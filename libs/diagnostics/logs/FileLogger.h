#pragma once
// The log appender that writes a text file: each message is appended as a
// timestamped entry, and a file grown past its maximum is moved aside under its
// name with "-prev" before the extension (replacing an older one) before the next
// entry, so that at most two files exist. The file is opened and closed for each
// entry; a failure to write loses the entry and nothing else, and is told on
// the standard error once each time writing stops working. The file and its
// folder are created the owner's only.

#include "libs/diagnostics/logs/ILogAppender.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Mirabon::Diagnostics::Logs {

class ArgumentException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FileLogger : public ILogAppender {
public:
    struct Settings {
        std::string filePath;
        int maxSize = 1048576;
    };

    // Throws ArgumentException "file path must contain an extension".
    explicit FileLogger(Settings settings);

    const std::string& FilePath() const { return settings.filePath; }
    int MaxSize() const { return settings.maxSize; }
    const std::filesystem::path& FilePreviousPath() const { return filePreviousPath; }

    // Once: creates the file's folder and logs "Initialize filelogger in : " with it.
    void Initialize();
    void Log(const std::string& message, const std::string& stackTrace, LogType logType) override;

    // "yyyy-MM-ddTHH:mm:ss.FFFZ" in UTC: up to three digits of the fraction, trailing
    // zeros dropped, and the point too when nothing is left.
    static std::string FormatTimestamp(std::chrono::system_clock::time_point time);
    // The entry text of one message at that time, without the closing line break.
    static std::string FormatEntry(std::chrono::system_clock::time_point time, const std::string& message,
                                   const std::string& stackTrace, LogType logType);

private:
    Settings settings;
    std::filesystem::path filePreviousPath;
    bool initialized = false;
    bool failing = false;
};

} // namespace Mirabon::Diagnostics::Logs
