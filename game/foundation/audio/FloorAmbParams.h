#pragma once
// What the tower plays on one floor in each weather state: the background loop,
// the floor tune and the random event sounds with their delays and volumes.

#include "game/foundation/audio/AmbientMeteoTimeline.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Audio {

class FloorAmbParams {
public:
    using MeteoState = AmbientMeteoTimeline::MeteoState;

    struct SfxParams {
        std::vector<std::string> sfxList; // outside levels
        float m_MinSfxDelay = 2.0f;
        float m_MaxSfxDelay = 5.0f;
        float m_MinSfxVolume = 0.5f;
        float m_MaxSfxVolume = 1.0f;
        std::vector<std::string> m_LSfxIns; // inside a level
        float m_MinSfxDelayIns = 0.5f;
        float m_MaxSfxDelayIns = 3.0f;
        float m_MinSfxVolumeIns = 0.8f;
        float m_MaxSfxVolumeIns = 1.0f;
    };

    // A missing key or an empty name: no tune.
    std::map<MeteoState, std::string> meteoMusicMap;
    std::map<MeteoState, std::string> meteoBackgroundSoundMap;
    // Several states may share one record.
    std::map<MeteoState, std::shared_ptr<SfxParams>> meteoSfxMap;
    float m_SoundBgVolume = 1.0f;

    // Appends the tower's tables: floors 0 to 6, then floor 6 once the game is finished.
    static void InitParams(std::vector<FloorAmbParams>& floors);
};

} // namespace Mirabon::Zovudedu::Audio
