/*
 * Asks the owner for the background loop's name and volume and hands them to AudioManager,
 * changing track only when the name differs from the last one taken and changing volume when the
 * inside state flips.
 */
#include "game/foundation/audio/AudioBackgroundTrack.h"

#include "game/foundation/audio/AudioAmbientManager.h"
#include "game/foundation/audio/AudioManager.h"

namespace Mirabon::Zovudedu::Audio {

void AudioBackgroundTrack::StartCurrentFloorSoundBg()
{
    m_PrevSoundName = m_CrtSoundName;
    m_CrtSoundName = m_Owner.GetCurrentSoundBgName();
    // Comes after the name is taken because ComputeVolume tests it: with the default ratios, rain
    // inside a level gives 0.4 x 0.4 = 0.16.
    m_CrtVolume = ComputeVolume();
    if (m_CrtSoundName == m_PrevSoundName) {
        return;
    }
    if (m_PrevSoundName.empty()) {
        AudioManager::PlayMusic(Folder + m_CrtSoundName, m_CrtVolume);
    } else {
        // An empty name goes on as an empty path, not as the bare folder, so the old loop fades to
        // silence.
        AudioManager::FadeToMusic(m_CrtSoundName.empty() ? std::string() : Folder + m_CrtSoundName, m_CrtVolume,
                                  m_FadeDuration);
    }
}

void AudioBackgroundTrack::Stop()
{
    if (!m_CrtSoundName.empty()) {
        AudioManager::StopMusic();
    }
    Forget();
}

void AudioBackgroundTrack::Forget()
{
    m_PrevSoundName.clear();
    m_CrtSoundName.clear();
}

void AudioBackgroundTrack::SetIsInsideLevel(bool isInside)
{
    if (isInside == m_IsInsideLevel) {
        return;
    }
    m_IsInsideLevel = isInside;
    m_CrtVolume = ComputeVolume();
    AudioManager::SetMusicVolume(m_CrtVolume);
}

float AudioBackgroundTrack::ComputeVolume() const
{
    float v = m_Owner.GetCurrentSoundBgVolume();
    if (m_CrtSoundName == "atmo_rain") {
        v = m_RainVolume;
    }
    if (m_IsInsideLevel) {
        v *= m_InsideVolumeRatio;
    }
    return v;
}

} // namespace Mirabon::Zovudedu::Audio
