#include "game/scenes/ScBase.h"

#include "game/foundation/logging/LogManager.h"

namespace Mirabon::Zovudedu::Scenes {

ScBase::ScBase(std::string_view className)
    : logger(Logging::LogManager::getLogger(className, Logging::LogLevel::Error))
{
}

} // namespace Mirabon::Zovudedu::Scenes
