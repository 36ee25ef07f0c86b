/*
 * Plays clips on mixer channels or on the mixer's one music stream and keeps track of which source
 * each sound belongs to. Play writes the source's id into AudioSystem's owner records, and
 * IsPlaying compares against them, so a source whose channel or music was taken over counts as
 * stopped. Stop and SetVolume ask IsPlaying first and so leave another source's sound alone.
 * One-shot sounds are ordinary sources held in a static list until a later sweep.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Platform::Audio {

namespace {

// Ids start at 1, which leaves 0 free to mean "no owner" in the owner records.
std::uint64_t NextSourceId()
{
    static std::uint64_t next = 0;
    return ++next;
}

// Expects a volume already clamped to 0 to 1, as a negative value would make the mixer report its
// volume instead of setting it. With a maximum of 128, 0.5 becomes 64.
int MixerVolume(float volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

struct OneShots {
    std::vector<std::unique_ptr<AudioSource>> sources;
    Core::Vector3 lastPosition;
};

OneShots& Shots()
{
    static OneShots shots;
    return shots;
}

// Runs only when a one-shot is played or counted, so a finished source keeps its clip alive until
// then.
void SweepOneShots()
{
    auto& list = Shots().sources;
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& s) { return !s->IsPlaying(); }), list.end());
}

} // namespace

AudioSource::AudioSource(AudioSourceKind kind) : m_Kind(kind), m_Id(NextSourceId()) {}

AudioSource::~AudioSource()
{
    Stop();
}

void AudioSource::OnEnable()
{
    if (m_PlayOnAwake && m_Clip) {
        Play();
    }
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    if (clip != m_Clip) {
        // Halted while m_Clip still holds the old clip, so its data cannot go away under a playing
        // sound.
        Stop();
        m_Clip = std::move(clip);
    }
}

void AudioSource::SetVolume(float volume)
{
    // NaN would pass through clamp unchanged, so it is turned into silence first.
    m_Volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (IsPlaying()) {
        ApplyVolume();
    }
}

void AudioSource::ApplyVolume() const
{
    if (IsMusic()) {
        Mixer().VolumeMusic(MixerVolume(m_Volume));
    } else if (m_Channel >= 0) {
        Mixer().Volume(m_Channel, MixerVolume(m_Volume));
    }
}

bool AudioSource::Play()
{
    if (!m_Clip) {
        Core::LogWarning("AudioSource has no clip to play");
        return false;
    }
    if (!AudioSystem::Ready()) {
        Core::LogWarning("Audio system is not open; not playing " + m_Clip->resourcePath());
        return false;
    }
    // Gives back this source's own channel before a free one is sought. If a later step fails, the
    // earlier sound has still been stopped.
    Stop();
    if (IsMusic()) {
        Mix_Music* music = m_Clip->Music();
        if (!music) {
            return false;
        }
        Mixer().VolumeMusic(MixerVolume(m_Volume));
        if (Mixer().PlayMusic(music, m_Loop ? -1 : 0) != 0) {
            Core::LogWarning("Music could not play: " + m_Clip->resourcePath() + " (" + Mix_GetError() + ")");
            return false;
        }
        // Taking over the music is just this write: the previous owner's id no longer matches, so
        // its IsPlaying turns false.
        AudioSystem::MusicOwner() = m_Id;
        return true;
    }

    Mix_Chunk* chunk = m_Clip->Chunk();
    if (!chunk) {
        return false;
    }
    const int channel = AudioSystem::FreeChannel();
    if (channel < 0) {
        Core::LogWarning("No free audio channel for " + m_Clip->resourcePath());
        return false;
    }
    // The volume first, so that the sound does not start at the channel's old one.
    Mixer().Volume(channel, MixerVolume(m_Volume));
    if (Mixer().PlayChannel(channel, chunk, m_Loop ? -1 : 0) < 0) {
        Core::LogWarning("Sound could not play: " + m_Clip->resourcePath() + " (" + Mix_GetError() + ")");
        return false;
    }
    m_Channel = channel;
    // Recorded only once the sound has started. FreeChannel has already made the list long enough
    // for this index.
    AudioSystem::ChannelOwners()[static_cast<std::size_t>(channel)] = m_Id;
    return true;
}

void AudioSource::Stop()
{
    // The sound may have ended, or the channel may now serve another source. Halting it here would
    // cut that one off, so the number is only forgotten.
    if (!IsPlaying()) {
        m_Channel = -1;
        return;
    }
    if (IsMusic()) {
        Mixer().HaltMusic();
        AudioSystem::MusicOwner() = 0;
    } else {
        Mixer().HaltChannel(m_Channel);
        AudioSystem::ChannelOwners()[static_cast<std::size_t>(m_Channel)] = 0;
        m_Channel = -1;
    }
}

bool AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Core::Vector3 position, float volume)
{
    SweepOneShots();
    auto source = std::make_unique<AudioSource>(AudioSourceKind::Effect);
    source->SetClip(std::move(clip));
    source->SetVolume(volume);
    // On failure the source is destroyed on return, and the last position stays as it was.
    if (!source->Play()) {
        return false;
    }
    Shots().lastPosition = position;
    Shots().sources.push_back(std::move(source));
    return true;
}

std::size_t AudioSource::PlayingOneShots()
{
    SweepOneShots();
    return Shots().sources.size();
}

Core::Vector3 AudioSource::LastOneShotPosition()
{
    return Shots().lastPosition;
}

void AudioSource::StopOneShots()
{
    // Each source's destructor stops its own sound.
    Shots().sources.clear();
}

bool AudioSource::IsPlaying() const
{
    // Asks IsOpen and not Ready, so a mere query never opens the device.
    if (!AudioSystem::IsOpen()) {
        return false;
    }
    if (IsMusic()) {
        return AudioSystem::MusicOwner() == m_Id && Mixer().PlayingMusic() != 0;
    }
    // The range is checked before the index is used. If source 3 played on channel 2 and source 5
    // has it now, owners[2] is 5, and source 3 reports false although the channel is busy.
    const auto& owners = AudioSystem::ChannelOwners();
    return m_Channel >= 0 && static_cast<std::size_t>(m_Channel) < owners.size() &&
           owners[static_cast<std::size_t>(m_Channel)] == m_Id && Mixer().Playing(m_Channel) != 0;
}

} // namespace Platform::Audio
