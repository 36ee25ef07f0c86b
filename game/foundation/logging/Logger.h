/*
 * Filters log calls by level and turns the surviving ones into text. Debug, Info, Warn and Error
 * pair a level with its printed name and pass both to the private Write, which checks the level
 * and formats the message. WriteLine then adds the time and the name and gives the line to the
 * shared appender.
 */
#pragma once
// A named logger: lines at or above its level go to its appender as
// "<seconds>.<millis>\t<LEVEL>:\t<name>: <message>".

#include "game/foundation/logging/Appender.h"
#include "game/foundation/logging/LogLevel.h"
#include "platform/core/Format.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Mirabon::Zovudedu::Logging {

class Logger {
public:
    Logger(std::shared_ptr<Appender> appender, std::string name, LogLevel level);

    template <typename... Args>
    void Debug(std::string_view format, const Args&... args) const
    {
        Write(LogLevel::Debug, "DEBUG", format, args...);
    }
    template <typename... Args>
    void Info(std::string_view format, const Args&... args) const
    {
        Write(LogLevel::Info, "INFO", format, args...);
    }
    template <typename... Args>
    void Warn(std::string_view format, const Args&... args) const
    {
        Write(LogLevel::Warning, "WARN", format, args...);
    }
    template <typename... Args>
    void Error(std::string_view format, const Args&... args) const
    {
        Write(LogLevel::Error, "ERROR", format, args...);
    }

    void SetLevel(LogLevel level) { m_Level = level; }
    LogLevel Level() const { return m_Level; }
    const std::string& Name() const { return m_Name; }
    // LogLevel::None is a threshold that silences the logger, not a level to write at: the second
    // test rejects it even when m_Level is None too.
    bool IsEnabled(LogLevel level) const { return level >= m_Level && level != LogLevel::None; }

private:
    template <typename... Args>
    void Write(LogLevel level, std::string_view levelText, std::string_view format, const Args&... args) const
    {
        if (!IsEnabled(level)) {
            return;
        }
        // Built after the level check, so a filtered call converts and formats nothing. The array
        // holds the arguments while FormatList reads them through a span.
        const std::array<Platform::Core::FormatArg, sizeof...(Args)> list{Platform::Core::FormatArg(args)...};
        WriteLine(levelText, Platform::Core::FormatList(format, list));
    }
    void WriteLine(std::string_view levelText, const std::string& message) const;

    // Copies of a logger share one appender and keep it alive, while each copy has its own level.
    std::shared_ptr<Appender> m_Appender;
    std::string m_Name;
    LogLevel m_Level;
};

} // namespace Mirabon::Zovudedu::Logging
