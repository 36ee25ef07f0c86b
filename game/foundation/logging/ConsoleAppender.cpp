/*
 * Writes the message by its length, so embedded zero characters survive, then a newline.
 */
#include "game/foundation/logging/ConsoleAppender.h"

#include <cstdio>

namespace Mirabon::Zovudedu::Logging {

void ConsoleAppender::Log(const std::string& message)
{
    std::fwrite(message.data(), 1, message.size(), stdout);
    std::fputc('\n', stdout);
    // Flushing per line makes output visible at once.
    std::fflush(stdout);
}

} // namespace Mirabon::Zovudedu::Logging
