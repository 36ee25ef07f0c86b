#pragma once
// The end of a chapter played with the map off: the victory picture with its
// sound under the chapter's amulet, which then carries the player into the tower
// and opens the chapter's door there.

#include "platform/engine/Component.h"

#include <memory>

namespace Platform::Engine {
struct Scene;
}

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Scenes {

// The chapter victory screen: a background picture and a victory sound.
class ScChapVictory : public Platform::Engine::Component {
public:
    void Awake() override;
    void OnGUI() override;

    std::shared_ptr<Platform::Render::Texture> m_Texture;
};

class ScChapterEnd {
public:
    static constexpr const char* SceneName = "ScChapterEnd";
    // The camera, the victory screen and the object "Amulette" in its full form.
    static void BuildScene(Platform::Engine::Scene& scene);
};

} // namespace Mirabon::Zovudedu::Scenes
