/*
 * Forwards each message unchanged to the engine's log, adding no level or prefix.
 */
#include "game/foundation/logging/EngineAppender.h"

#include "platform/core/Log.h"

namespace Mirabon::Zovudedu::Logging {

void EngineAppender::Log(const std::string& message)
{
    Platform::Core::Log(message);
}

} // namespace Mirabon::Zovudedu::Logging
