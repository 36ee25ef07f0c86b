/*
 * Plays a clip through its own source, scaled by the master volume of its type. Play stores the
 * relative volume and type before AdjustVolume reads them; later, the manager's volume event
 * reaches OnVolumeChanged, which recomputes the product. Start joins that event, and OnDestroy or
 * the destructor leaves it.
 */
#include "game/foundation/audio/AudioPlayer.h"

#include "game/foundation/audio/AudioManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"

namespace Mirabon::Zovudedu::Audio {

AudioPlayer::AudioPlayer(Platform::Audio::AudioSourceKind kind)
    : Source(std::make_shared<Platform::Audio::AudioSource>(kind))
{
}

AudioPlayer::~AudioPlayer()
{
    Unsubscribe();
}

void AudioPlayer::Play(std::shared_ptr<Platform::Audio::AudioClip> _clip, float _volume, AudioVolumeType _type,
                       bool _loop)
{
    m_Volume = _volume;
    m_AudioType = _type;
    Source->SetClip(std::move(_clip));
    Source->SetLoop(_loop);
    AdjustVolume();
    if (Source->Clip()) {
        Source->Play();
    } else {
        Source->Stop();
    }
}

void AudioPlayer::OnVolumeChanged(AudioVolumeType type, float /*volume*/)
{
    if (type == m_AudioType) {
        AdjustVolume();
    }
}

void AudioPlayer::AdjustVolume()
{
    const float master =
        m_AudioType == AudioVolumeType::Sound ? AudioManager::m_SoundEffectVol() : AudioManager::m_MusicVol();
    // With m_Volume 0.5 and a master of 0.8 the source gets 0.4; m_Volume stays unscaled, so
    // repeated calls do not compound.
    Source->SetVolume(m_Volume * master);
}

void AudioPlayer::Start()
{
    // Leaving first keeps a repeated Start from registering a second handler.
    Unsubscribe();
    if (AudioManager* manager = AudioManager::m_Instance()) {
        m_SubscribedTo = std::static_pointer_cast<AudioManager>(manager->shared_from_this());
        m_Token =
            manager->AddVolumeChanged([this](AudioVolumeType type, float volume) { OnVolumeChanged(type, volume); });
    }
}

void AudioPlayer::OnDestroy()
{
    Unsubscribe();
    Source->Stop();
}

void AudioPlayer::Unsubscribe()
{
    // If the manager is already gone, lock yields null and there is no list left to leave.
    if (auto manager = m_SubscribedTo.lock()) {
        manager->RemoveVolumeChanged(m_Token);
    }
    m_SubscribedTo.reset();
    m_Token = 0;
}

bool AudioPlayer::Exists(const std::shared_ptr<AudioPlayer>& player)
{
    return player && !player->IsDestroyed() && player->gameObject() && !player->gameObject()->IsDestroyed();
}

} // namespace Mirabon::Zovudedu::Audio
