#pragma once
// The cut-scene's five shot kinds. Each one moves the cut-scene camera from its
// "Pos1" to its "Pos2" over its duration; the boss shot also clears the fog, the
// eye shot plays the intro movie and shows its window at the end.

#include "game/scenes/AppStatusManager.h"
#include "game/scenes/worldmap/cinematic/Cinematic_Shoot.h"

namespace Mirabon::Zovudedu::Scenes {

class Shoot_Title : public Cinematic_Shoot {
public:
    void Init() override;
};

class Shoot_Cloud : public Cinematic_Shoot {
public:
    void Init() override;
};

class Shoot_TravellingDown : public Cinematic_Shoot {
public:
    void Init() override;
};

class Shoot_Boss : public Cinematic_Shoot {
public:
    static constexpr float FogSeconds = 3.0f;
    std::shared_ptr<Platform::Engine::GameObject> Fog;
    void Init() override;
};

class Shoot_Eye : public Cinematic_Shoot {
public:
    static constexpr float MovieSeconds = 32.0f;
    // The build's video switch, read when the shot is made.
    bool m_VideoFeature = AppStatusManager::VideoFeatureEnabled();
    std::shared_ptr<Platform::Engine::GameObject> Movie;
    std::shared_ptr<Platform::Engine::GameObject> Window;
    float m_VideoDuration = 0.0f;
    void Init() override;
};

} // namespace Mirabon::Zovudedu::Scenes
