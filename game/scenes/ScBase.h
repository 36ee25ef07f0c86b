#pragma once
// The base of every game scene controller: its logger, named after the concrete
// controller class, at level Error, and the check of the scene's light-ray
// effects against the theme.

#include "game/foundation/logging/Logger.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string_view>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Scenes {

class ScBase : public Platform::Engine::Component {
public:
    const Logging::Logger& GetLogger() const { return logger; }

    // Shows each of the scene's two light-ray effects that exists, unless the
    // theme is "Rastell", which hides them.
    void CheckGodRaysFx();

    std::weak_ptr<Platform::Engine::GameObject> m_GodRaysFx1;
    std::weak_ptr<Platform::Engine::GameObject> m_GodRaysFx2;

protected:
    // C++ has no run-time class name: each controller passes its own.
    explicit ScBase(std::string_view className);

    Logging::Logger logger;
};

} // namespace Mirabon::Zovudedu::Scenes
