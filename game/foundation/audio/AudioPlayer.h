#pragma once
// The component that carries one sound source: its own relative volume times the
// master volume of its type, kept in step with the master volume while it lives.

#include "game/foundation/audio/AudioVolumeType.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"

#include <memory>

namespace Platform::Audio {
class AudioClip;
}

namespace Mirabon::Zovudedu::Audio {

class AudioPlayer : public Platform::Engine::Component {
public:
    explicit AudioPlayer(Platform::Audio::AudioSourceKind kind = Platform::Audio::AudioSourceKind::Effect);
    ~AudioPlayer() override;

    // A missing clip silences the source instead of playing.
    void Play(std::shared_ptr<Platform::Audio::AudioClip> _clip, float _volume, AudioVolumeType _type, bool _loop);
    void OnVolumeChanged(AudioVolumeType type, float volume);
    // Source volume = m_Volume x the master volume of m_AudioType.
    void AdjustVolume();

    void Start() override;
    void OnDestroy() override;

    // Whether the player is there to be heard: made, not destroyed, on a live object.
    static bool Exists(const std::shared_ptr<AudioPlayer>& player);

    std::shared_ptr<Platform::Audio::AudioSource> Source;
    float m_Volume = 1.0f;
    AudioVolumeType m_AudioType = AudioVolumeType::Sound;

private:
    void Unsubscribe();
    // The manager whose event we follow, so that we leave that one's list.
    std::weak_ptr<class AudioManager> m_SubscribedTo;
    Platform::Core::EventToken m_Token = 0;
};

} // namespace Mirabon::Zovudedu::Audio
