#pragma once
// The game's one sound service: one looping music track on a player that lives as
// long as the process, any number of one-shot sounds, music cross-fades, fades of
// single sounds, and the two master volumes (music, sound effects).
//
// "Sources" handed out and taken back are the players that carry them: a player
// exists while its object does, and its Source is the sound source itself.

#include "game/foundation/audio/AudioPlayer.h"
#include "game/foundation/audio/AudioVolumeType.h"

#include "platform/core/Event.h"
#include "platform/engine/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform::Audio {
class AudioClip;
class AudioSource;
}
namespace Platform::Engine {
class GameObject;
}
namespace Mirabon::Zovudedu::Actions {
class ActionManager;
class ActionSerie;
}

namespace Mirabon::Zovudedu::Audio {

class AudioManager : public Platform::Engine::Component {
public:
    using Clip = std::shared_ptr<Platform::Audio::AudioClip>;
    using Player = std::shared_ptr<AudioPlayer>;
    using VolumeChangedEventHandler = std::function<void(AudioVolumeType type, float volume)>;

    AudioManager();
    ~AudioManager() override;

    // Raised after a master volume changes.
    Platform::Core::Event<AudioVolumeType, float> VolumeChanged;
    Platform::Core::EventToken AddVolumeChanged(VolumeChangedEventHandler handler);
    void RemoveVolumeChanged(Platform::Core::EventToken token);

    // One-shot sounds: none when they are switched off or the clip is missing;
    // otherwise a "One shot audio" object that lives for the clip's length.
    static Player PlayClip2D(const std::string& soundName, float _volume = 1.0f, bool useMusicVolume = false);
    static Player PlayClip2D(const Clip& _clip, float _volume = 1.0f, bool useMusicVolume = false);

    // Loops the clip on the music player unless it is the current one already (then
    // nothing changes, not even the volume). Returns the music source.
    static std::shared_ptr<Platform::Audio::AudioSource> PlayMusic(const std::string& soundName, float _volume = 1.0f);
    static std::shared_ptr<Platform::Audio::AudioSource> PlayMusic(const Clip& _clip, float _volume = 1.0f);
    static void StopMusic();
    // Fades the current music out, then starts the named one (none: silence).
    static void FadeToMusic(const std::string& soundName, float aVolume, float fadeDuration);
    // Fades one sound out, then stops it and destroys its object.
    static void FadeOutClip(const Player& aSrc, float fadeDuration);
    static void StopClip(const Player& aSrc);
    static void AbortMusicFade();
    static bool IsPlayingMusic(const std::string& musicName);
    // Music source volume = music master volume x aVolume; the player keeps its own level.
    static void SetMusicVolume(float aVolume);
    // Master volumes stay within 0..1 and are never between 0 and 0.05.
    static void AddMusicVol(float val);
    static void AddSoundEffectVol(float val);
    // The same limits, to a value given whole: a menu that steps in tenths lands
    // on them exactly instead of gathering rounding from repeated additions.
    static void SetMusicVol(float val);
    static void SetSoundEffectVol(float val);
    static void OnVolumeChanged(AudioVolumeType type, float volume);
    static std::shared_ptr<Platform::Audio::AudioSource> MusicSource();

    static AudioManager* m_Instance() { return s_Instance; }
    static float m_MusicVol() { return s_MusicVol; }
    static float m_SoundEffectVol() { return s_SoundEffectVol; }

    std::string ToString() const;

    void Awake() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

    // Forgets every class-wide field (tests, between cases).
    static void ResetForTesting();

    static inline std::shared_ptr<Platform::Engine::GameObject> GoMusic;
    static inline Player CurrentMusicPlayer;
    static inline Clip m_ClipPrec;
    static inline std::shared_ptr<Platform::Engine::GameObject> GoPlayer; // unused
    static inline bool m_PlayMusic = true;
    static inline bool m_PlaySoundEffect = true;
    static inline std::shared_ptr<Actions::ActionManager> mActionManager;
    static inline std::shared_ptr<Actions::ActionSerie> m_FadeMusicAS;

private:
    // No scene of the game carries the service: the first music request makes it,
    // with the music player and the timeline that runs the fades.
    static void EnsureInstance();
    static bool GoMusicExists();
    static void PlaceAtCamera(Platform::Engine::GameObject& object);

    static inline AudioManager* s_Instance = nullptr;
    static inline float s_MusicVol = 0.0f;
    static inline float s_SoundEffectVol = 0.0f;

    Platform::Core::EventToken m_SceneLoadedToken = 0;
};

} // namespace Mirabon::Zovudedu::Audio
