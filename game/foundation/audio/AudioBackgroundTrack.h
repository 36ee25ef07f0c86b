#pragma once
// The floor's background loop, played on the music player.

#include <string>

namespace Mirabon::Zovudedu::Audio {

class AudioAmbientManager;

class AudioBackgroundTrack {
public:
    explicit AudioBackgroundTrack(AudioAmbientManager& owner) : m_Owner(owner) {}

    void Start() {}
    // Starts the loop of the current floor and weather when it differs from the one playing.
    void StartCurrentFloorSoundBg();
    void Stop();
    // Forgets the loop without touching the music player, once something else stopped it.
    void Forget();
    void SetIsInsideLevel(bool isInside);
    float ComputeVolume() const;
    const std::string& GetCrtSoundName() const { return m_CrtSoundName; }

    float m_FadeDuration = 0.5f;
    std::string m_PrevSoundName;
    std::string m_CrtSoundName;
    float m_Volume = 1.0f; // unused
    float m_CrtVolume = 1.0f;
    float m_RainVolume = 0.4f;
    float m_InsideVolumeRatio = 0.4f;
    bool m_IsInsideLevel = false;

    static constexpr const char* Folder = "Sounds/Background/";

private:
    AudioAmbientManager& m_Owner;
};

} // namespace Mirabon::Zovudedu::Audio
