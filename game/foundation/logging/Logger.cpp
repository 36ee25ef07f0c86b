/*
 * Stamps, lays out and hands on the lines that passed the level filter in the header.
 */
#include "game/foundation/logging/Logger.h"

#include "game/foundation/logging/TimeTicker.h"

namespace Mirabon::Zovudedu::Logging {

Logger::Logger(std::shared_ptr<Appender> appender, std::string name, LogLevel level)
    : m_Appender(std::move(appender)), m_Name(std::move(name)), m_Level(level)
{
}

void Logger::WriteLine(std::string_view levelText, const std::string& message) const
{
    // Checked before the clock is read, so a logger without an appender drops its lines silently.
    if (!m_Appender) {
        return;
    }
    const TimeTicker::Ticks now = TimeTicker::Now();
    m_Appender->Log(
        Platform::Core::Format("{0}.{1}\t{2}:\t{3}: {4}", now.seconds, now.millis, levelText, m_Name, message));
}

} // namespace Mirabon::Zovudedu::Logging
