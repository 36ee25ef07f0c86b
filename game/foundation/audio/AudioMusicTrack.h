#pragma once
// The floor's tune, played now and then as a one-shot at the music volume with
// silences between.

#include "game/foundation/audio/AudioPlayer.h"

#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Actions {
class ActionSerie;
}

namespace Mirabon::Zovudedu::Audio {

class AudioAmbientManager;

class AudioMusicTrack {
public:
    explicit AudioMusicTrack(AudioAmbientManager& owner) : m_Owner(owner) {}

    void Start() {}
    void Update();
    void StopMusic(bool doFade);
    void ResetIfMusicChanged();
    void Reset();

    bool isFirstLaunch = true;
    // Unused: the waits are the constants below.
    float fadeDuration = 1.0f;
    float minStartDelay = 3.0f;
    float maxStartDelay = 5.0f;
    float minPauseDuration = 5.0f;
    float maxPauseDuration = 8.0f;
    std::string currentMusicName;
    std::shared_ptr<Actions::ActionSerie> action;
    std::shared_ptr<AudioPlayer> audioSource;

    static constexpr float FirstDelayMin = 3.0f;
    static constexpr float FirstDelayMax = 5.0f;
    static constexpr float PauseMin = 5.0f;
    static constexpr float PauseMax = 8.0f;
    static constexpr float FadeOutSeconds = 1.0f;
    static constexpr const char* Folder = "Music/";

private:
    bool IsPending() const;
    void PlayCurrentTune();
    AudioAmbientManager& m_Owner;
};

} // namespace Mirabon::Zovudedu::Audio
