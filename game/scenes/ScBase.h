#pragma once
// The base of every game scene controller: its logger, named after the concrete
// controller class, at level Error, the check of the scene's light-ray effects
// against the theme, the current controller and the level-complete hook that the
// board calls.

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
    ~ScBase() override;

    // The current scene controller: the last one created, none once it is gone.
    static inline ScBase* m_ScBaseInst = nullptr;

    // Called by the board once per attempt when its level is won; the play scene
    // handles it.
    virtual void OnLevelComplete() {}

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
