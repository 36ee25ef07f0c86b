#pragma once
// The parents' corner "ScParentsCorner", behind the title's age gate: the guide,
// the privacy policy and the credits in three tabs over a drag-scrolled window,
// links, mail and share buttons, and a back button to the title. The controller
// itself does nothing per frame: the scene's objects carry its behaviour.

#include "game/scenes/ScBase.h"

namespace Platform::Engine {
struct Scene;
}

namespace Mirabon::Zovudedu::Scenes {

struct ParentsLinks;

class ScParentSCorner : public ScBase {
public:
    static constexpr const char* SceneName = "ScParentsCorner";

    ScParentSCorner() : ScBase("ScParentSCorner") {}

    static void BuildScene(Platform::Engine::Scene& scene);
    // The same scene with the given addresses (the build's settings in the game).
    static void BuildScene(const ParentsLinks& links);

protected:
    // Only the backdrop is fitted to the screen.
    void InternalStart() override;
    void InternalUpdate() override;
    // The back key belongs to the back button object.
    bool HandleOnScBackButton() override { return IsLeavingScene(); }
};

} // namespace Mirabon::Zovudedu::Scenes
