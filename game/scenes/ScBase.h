#pragma once
// The base of every game scene controller. So far only its logger, named after
// the concrete controller class, at level Error.

#include "game/foundation/logging/Logger.h"
#include "platform/engine/Component.h"

#include <string_view>

namespace Mirabon::Zovudedu::Scenes {

class ScBase : public Platform::Engine::Component {
public:
    const Logging::Logger& GetLogger() const { return logger; }

protected:
    // C++ has no run-time class name: each controller passes its own.
    explicit ScBase(std::string_view className);

    Logging::Logger logger;
};

} // namespace Mirabon::Zovudedu::Scenes
