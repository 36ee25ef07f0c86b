#pragma once
// The tower's soundscape: a background loop per floor, a floor tune now and then,
// and random event sounds, all following the day-and-weather cycle; quieter, with
// its own event sounds, inside a level.

#include "game/foundation/audio/AmbientMeteoTimeline.h"
#include "game/foundation/audio/AudioBackgroundTrack.h"
#include "game/foundation/audio/AudioEventTrack.h"
#include "game/foundation/audio/AudioMusicTrack.h"
#include "game/foundation/audio/FloorAmbParams.h"
#include "game/foundation/utilities/MonoSingleton.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
class GameObject;
}
namespace Mirabon::Zovudedu::Actions {
class ActionManager;
}

namespace Mirabon::Zovudedu::Audio {

class AudioAmbientManager : public Utilities::MonoSingleton<AudioAmbientManager> {
public:
    AudioAmbientManager();
    ~AudioAmbientManager() override;

    // The world map has opened at a floor.
    void OnStartTower(int crtFloor);
    void OnFloorChanged(int newFloor);
    void SetIsInsideLevel(bool isInside);
    void SetActive(bool active);
    // Inactive, with everything stopped at once.
    void ForceStop();
    // Inactive, leaving what plays as it is.
    void DeActivate();

    // The current floor's table; none for floors without ambience (below 0, above 6).
    const FloorAmbParams* GetCurrentFloorParams() const;
    std::shared_ptr<FloorAmbParams::SfxParams> GetCurrentSfxParams() const;
    std::string GetCurrentMusicName() const;
    std::string GetCurrentSoundBgName() const;
    float GetCurrentSoundBgVolume() const;
    Actions::ActionManager& GetActionMgr() { return *actionManager; }
    AmbientMeteoTimeline& GetAmbientMeteoTimeline() { return m_Timeline; }

    bool IsActive() const { return isActive; }
    int CurrentFloor() const { return currentFloor; }
    bool IsInsideLevel() const { return isInsideLevel; }
    AudioBackgroundTrack& BackgroundTrack() { return backgroundTrack; }
    AudioMusicTrack& MusicTrack() { return musicTrack; }
    AudioEventTrack& EventTrack() { return audioEventTrack; }
    const std::vector<FloorAmbParams>& FloorParams() const { return floorParams; }

    void Update() override;
    void OnGUI() override;

    // Whether the profile has finished the game (floor 6 then plays its last
    // table): the progress, which hooks itself in when it starts. Unhooked, it has not.
    static inline std::function<bool()> m_GameFinishedSource;

    static constexpr float EventFadeSeconds = 0.5f;
    static constexpr float TuneFadeSeconds = 1.0f;

private:
    void OnMeteoStateChanged();
    void ShowRain();

    AmbientMeteoTimeline m_Timeline;
    bool isActive = false;
    int currentFloor = 0;
    bool isInsideLevel = false;
    std::vector<FloorAmbParams> floorParams;
    std::weak_ptr<Platform::Engine::GameObject> m_Rain;
    AudioBackgroundTrack backgroundTrack;
    AudioMusicTrack musicTrack;
    AudioEventTrack audioEventTrack;
    // Last, so that its actions (which call the tracks) go first.
    std::unique_ptr<Actions::ActionManager> actionManager;
};

} // namespace Mirabon::Zovudedu::Audio
