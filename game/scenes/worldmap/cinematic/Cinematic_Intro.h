#pragma once
// The world map's intro cut-scene: one shot played on the scene's second camera,
// on the cut-scene's own timeline. The map asks ShouldPlay when it starts; the
// skip button stops it and reloads the map, which then starts normally.

#include "game/foundation/actions/ActionManager.h"
#include "platform/engine/Component.h"

#include <memory>

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Render {
class Camera;
}

namespace Mirabon::Zovudedu::Scenes {

class Cinematic_Shoot;

class Cinematic_Intro : public Platform::Engine::Component {
public:
    static inline Cinematic_Intro* Instance = nullptr;
    static inline bool AutoPlay = true;
    static inline bool Force = false;

    std::shared_ptr<Cinematic_Shoot> m_CamSettings;
    std::shared_ptr<Platform::Render::Camera> m_Camera;
    std::shared_ptr<Actions::ActionManager> MActionManager = std::make_shared<Actions::ActionManager>();
    std::shared_ptr<Platform::Engine::GameObject> World;
    std::shared_ptr<Platform::Engine::GameObject> Tower;
    std::shared_ptr<Platform::Engine::GameObject> Shepherd;
    bool IsPlaying = false;

    ~Cinematic_Intro() override;

    // Whether a world-map start plays the cut-scene: always when forced, else
    // while it may play on its own and the first level of the first chapter is
    // neither won nor done in another difficulty (testers and chapters opened from
    // the console skip it). A start that does not play it lets it play on its
    // own again next time.
    static bool ShouldPlay(bool testerNickname, bool chapterOpenedByConsole, bool firstLevelDone);

    void Init();
    void Stop();

    void Start() override { Instance = this; }
    void Update() override { MActionManager->Update(); }
    void FixedUpdate() override { MActionManager->FixedUpdate(); }

    static void ResetStatics()
    {
        Instance = nullptr;
        AutoPlay = true;
        Force = false;
    }
};

} // namespace Mirabon::Zovudedu::Scenes
