#pragma once
// The random event sounds of the floor and weather, one at a time, with drawn
// silences between.

#include "game/foundation/audio/AudioPlayer.h"

#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Actions {
class ActionSerie;
}

namespace Mirabon::Zovudedu::Audio {

class AudioAmbientManager;

class AudioEventTrack {
public:
    explicit AudioEventTrack(AudioAmbientManager& owner) : m_Owner(owner) {}

    void Start() {}
    void Update();
    void StopCrtSfx(bool doFade);
    void SetIsInsideLevel(bool isInside);
    // The clip name of the event sound playing, empty when none.
    std::string GetCrtSfxName() const;

    float fadeDuration = 0.5f; // unused
    std::shared_ptr<AudioPlayer> audioSource;
    std::shared_ptr<Actions::ActionSerie> action;
    bool isInsideLevel = false;

    static constexpr float FadeOutSeconds = 0.5f;
    static constexpr const char* Folder = "Sounds/Event/";

private:
    bool IsPending() const;
    AudioAmbientManager& m_Owner;
};

} // namespace Mirabon::Zovudedu::Audio
