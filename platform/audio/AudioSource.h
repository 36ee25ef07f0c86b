#pragma once
// Plays a clip once or looped at a volume. Effect sources mix on a free channel,
// any number at a time; a music source streams its clip, and only one music plays
// at a time: a music source that starts takes over from another. It is a component,
// so that a scene object can carry it; a source set to play on awake starts its clip
// whenever it is enabled on an active object.

#include "platform/engine/Component.h"

#include "platform/core/Vector3.h"

#include <cstdint>
#include <memory>

namespace Platform::Audio {

class AudioClip;

enum class AudioSourceKind { Effect, Music };

class AudioSource : public Engine::Component {
public:
    explicit AudioSource(AudioSourceKind kind = AudioSourceKind::Effect);
    ~AudioSource() override;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // A new clip stops what this source is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }

    // 0 to 1, clamped; a playing sound follows at once.
    void SetVolume(float volume);
    float Volume() const { return m_Volume; }

    // Takes effect at the next Play.
    void SetLoop(bool loop) { m_Loop = loop; }
    bool Loop() const { return m_Loop; }

    // Starts the clip from its beginning (again, when it plays). False, with a log
    // line, when there is no clip or it cannot play.
    bool Play();
    void Stop();
    bool IsPlaying() const;

    bool PlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool on) { m_PlayOnAwake = on; }
    void OnEnable() override;

    // Plays the clip once on a source of its own that no object holds, kept until
    // the sound ends. The mix is not spatial: the position is where the sound is
    // said to be, the volume is what is heard. False when it cannot play.
    static bool PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Core::Vector3 position, float volume = 1.0f);
    // The one-shot sounds still playing, and where the last one was played.
    static std::size_t PlayingOneShots();
    static Core::Vector3 LastOneShotPosition();
    // Stops and forgets every one-shot sound (the audio system's shutdown).
    static void StopOneShots();

    AudioSourceKind Kind() const { return m_Kind; }
    bool IsMusic() const { return m_Kind == AudioSourceKind::Music; }

private:
    void ApplyVolume() const;

    AudioSourceKind m_Kind;
    std::uint64_t m_Id;
    std::shared_ptr<AudioClip> m_Clip;
    float m_Volume = 1.0f;
    bool m_Loop = false;
    bool m_PlayOnAwake = false;
    int m_Channel = -1;
};

} // namespace Platform::Audio
