/*
 * Runs the music and one-shot sounds from class-wide state: one music player, one current clip,
 * one timeline and two master volumes. The component instance is there to step the timeline each
 * frame, to hold the volume listeners and to follow the camera across scene loads. Music requests
 * create that instance when it is missing. A music fade is a sequence on the timeline whose first
 * step shrinks the old track and, on ending, stops it and starts the new one. Starting a fade or
 * stopping the music drops the sequence already recorded, so that it cannot start its track later.
 */
#include "game/foundation/audio/AudioManager.h"

#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/utilities/MathUtility.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/core/StateReset.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Mirabon::Zovudedu::Audio {

using Platform::Audio::AudioClip;
using Platform::Audio::AudioSource;
using Platform::Audio::AudioSourceKind;
using Platform::Engine::GameObject;
using Platform::Engine::World;

namespace {

// The share of the remaining volume a fade takes this frame. A fade of no length
// (or of a silent source) goes all the way at once instead of dividing by zero.
float FadeFraction(float speed)
{
    // With a speed of 2 and a frame of 0.02 s the share is 0.04. An infinite speed gives 1 after
    // the clamp, but infinity times a frame of zero length is NaN, which the test below catches.
    const float step = speed * Platform::Core::Time::deltaTime();
    if (std::isnan(step)) {
        return 1.0f;
    }
    return std::clamp(step, 0.0f, 1.0f);
}

float Speed(float volume, float duration)
{
    // Volume per second: 0.8 over 0.5 s gives 1.6. A zero or negative duration becomes infinity,
    // which FadeFraction turns into a full step.
    return duration > 0.0f ? volume / duration : std::numeric_limits<float>::infinity();
}

std::string BoolText(bool b)
{
    return b ? "True" : "False";
}
std::string FloatText(float f)
{
    return Platform::Core::FormatValue(f);
}

// Keeps a master volume in 0..1 with nothing audible-but-tiny left over.
float ClampMaster(float v)
{
    // NaN has to be caught first, because it would fail the comparison below and be stored as the
    // volume.
    const float c = std::isnan(v) ? 0.0f : Utilities::MathUtility::AsPercent(v);
    // Exactly 0.05 is kept while 0.04 becomes 0, so repeated additions of 0.04 starting from zero
    // stay at zero.
    return c < 0.05f ? 0.0f : c;
}

} // namespace

AudioManager::AudioManager() = default;

AudioManager::~AudioManager()
{
    // A duplicate manager is destroyed while the real one is alive, so the pointer is cleared only
    // by the instance it names.
    if (s_Instance == this) {
        s_Instance = nullptr;
    }
}

Platform::Core::EventToken AudioManager::AddVolumeChanged(VolumeChangedEventHandler handler)
{
    return VolumeChanged.Add(std::move(handler));
}

void AudioManager::RemoveVolumeChanged(Platform::Core::EventToken token)
{
    VolumeChanged.Remove(token);
}

void AudioManager::EnsureInstance()
{
    if (s_Instance == nullptr) {
        // Awake has run by the time AddComponent returns: PlayMusic uses the music player and
        // FadeToMusic the timeline straight afterwards.
        GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    }
}

bool AudioManager::GoMusicExists()
{
    // The shared pointer can outlive the object's destruction in the world, so a non-null pointer
    // alone does not prove that the player is usable.
    return GoMusic && !GoMusic->IsDestroyed();
}

void AudioManager::PlaceAtCamera(GameObject& object)
{
    if (auto camera = Platform::Render::Camera::main()) {
        object.transform().SetLocalPosition(camera->transform().localPosition());
    }
}

void AudioManager::Awake()
{
    // Runs before the duplicate check, yet a second manager finds the player already there and
    // makes no other.
    if (!GoMusicExists()) {
        GoMusic = GameObject::Create("Play Music");
        CurrentMusicPlayer = GoMusic->AddComponent<AudioPlayer>(AudioSourceKind::Music);
        World::DontDestroyOnLoad(GoMusic.get());
    }
    // A second manager leaves here before subscribing to scene loads, so its token stays 0 and
    // OnDestroy has nothing to remove.
    if (s_Instance && s_Instance != this) {
        World::Destroy(gameObject());
        return;
    }
    s_Instance = this;
    World::DontDestroyOnLoad(gameObject());
    if (!mActionManager) {
        mActionManager = std::make_shared<Actions::ActionManager>();
    }
    // The handler captures this, so OnDestroy must remove it before the component goes away. It
    // moves the manager, which outlives scenes, to the new scene's camera.
    m_SceneLoadedToken = Platform::Engine::SceneManager::sceneLoaded().Add(
        [this](Platform::Engine::Scene&, Platform::Engine::LoadSceneMode) { PlaceAtCamera(*gameObject()); });
}

void AudioManager::OnDestroy()
{
    if (m_SceneLoadedToken) {
        Platform::Engine::SceneManager::sceneLoaded().Remove(m_SceneLoadedToken);
        m_SceneLoadedToken = 0;
    }
    if (s_Instance == this) {
        s_Instance = nullptr;
    }
}

void AudioManager::Update()
{
    // The timeline is shared by the whole class; without this test a duplicate still waiting for
    // its destruction could step the fades a second time in the same frame.
    if (s_Instance == this && mActionManager) {
        mActionManager->Update();
    }
}

void AudioManager::OnGUI()
{
    if (s_Instance == this && mActionManager) {
        mActionManager->OnGUI();
    }
}

AudioManager::Player AudioManager::PlayClip2D(const std::string& soundName, float _volume, bool useMusicVolume)
{
    return PlayClip2D(AudioClip::Load(soundName), _volume, useMusicVolume);
}

AudioManager::Player AudioManager::PlayClip2D(const Clip& _clip, float _volume, bool useMusicVolume)
{
    // Callers must expect null here, both when effects are switched off and when the clip failed
    // to load.
    if (!m_PlaySoundEffect || !_clip) {
        return nullptr;
    }
    auto go = GameObject::Create("One shot audio");
    PlaceAtCamera(*go);
    World::DontDestroyOnLoad(go.get());
    auto player = go->AddComponent<AudioPlayer>(AudioSourceKind::Effect);
    player->Play(_clip, _volume, useMusicVolume ? AudioVolumeType::Music : AudioVolumeType::Sound, false);
    // The object survives scene loads, so this timed destruction is what ends it when nobody stops
    // it earlier.
    World::Destroy(go.get(), _clip->length());
    return player;
}

std::shared_ptr<AudioSource> AudioManager::PlayMusic(const std::string& soundName, float _volume)
{
    if (m_PlayMusic) {
        EnsureInstance();
    }
    // Tested before loading, so switched-off music loads no clip. The result is the existing
    // source, which may be null or playing something else.
    if (!m_PlayMusic || !GoMusicExists() || !CurrentMusicPlayer) {
        return MusicSource();
    }
    return PlayMusic(AudioClip::Load(soundName), _volume);
}

std::shared_ptr<AudioSource> AudioManager::PlayMusic(const Clip& _clip, float _volume)
{
    if (m_PlayMusic) {
        EnsureInstance();
    }
    if (!m_PlayMusic || !GoMusicExists() || !CurrentMusicPlayer) {
        return MusicSource();
    }
    PlaceAtCamera(*GoMusic);
    // A clip that failed to load is null and is compared like any other: it changes nothing when
    // no clip is current, but replaces a current one and so silences it.
    if (_clip != m_ClipPrec) {
        m_ClipPrec = _clip;
        CurrentMusicPlayer->Play(_clip, _volume, AudioVolumeType::Music, true);
    }
    return MusicSource();
}

void AudioManager::StopMusic()
{
    // Forgetting the clip lets the same track be started again; otherwise PlayMusic would take it
    // for the current one and do nothing.
    m_ClipPrec.reset();
    if (auto source = MusicSource()) {
        source->Stop();
    }
    AbortMusicFade();
}

void AudioManager::AbortMusicFade()
{
    if (m_FadeMusicAS && m_FadeMusicAS->GetCurrentAction() != -1) {
        // Ends the sequence at its next step without stepping its children again;
        // a step in progress (the fade-out's end calling StopMusic) still finishes.
        m_FadeMusicAS->ToTheEnd();
        if (mActionManager) {
            mActionManager->Remove(m_FadeMusicAS);
        }
        m_FadeMusicAS.reset();
    }
}

void AudioManager::FadeToMusic(const std::string& soundName, float aVolume, float fadeDuration)
{
    EnsureInstance();
    // Ends the older sequence first, or two of them would move the same source's volume and both
    // start a track.
    AbortMusicFade();
    if (!mActionManager) {
        // No timeline to run a fade on: change track at once.
        StopMusic();
        if (!soundName.empty()) {
            PlayMusic(soundName, 1.0f);
            SetMusicVolume(aVolume);
        }
        return;
    }
    auto serie = std::make_shared<Actions::ActionSerie>();
    m_FadeMusicAS = serie;

    const auto source = MusicSource();
    // Taken once from the volume at the request. Each frame removes a share of what is left, so
    // the fade outlasts fadeDuration: from 1 over 0.5 s with frames of 0.02 s, the volume passes
    // 0.1 after 57 frames, about 1.14 s.
    const float decrSpeed = Speed(source ? source->Volume() : 0.0f, fadeDuration);
    auto fadeOut = std::make_shared<Actions::ActionDelegate>();
    // Returning true keeps the step running for another frame and false ends it. Shrinking by
    // shares would never reach zero, so 0.1 is the floor where the step finishes.
    fadeOut->DoActionEvent.Add([decrSpeed]() {
        const auto music = MusicSource();
        if (!music) {
            return false;
        }
        const float volume = music->Volume();
        if (volume > 0.1f) {
            music->SetVolume(volume + (0.0f - volume) * FadeFraction(decrSpeed));
            return true;
        }
        music->SetVolume(0.0f);
        return false;
    });
    // Runs frames later, so the name is captured by value. StopMusic comes first: it clears the
    // current clip, which lets a fade to the track already playing restart it.
    fadeOut->EndActionEvent.Add([soundName]() {
        StopMusic();
        if (!soundName.empty()) {
            PlayMusic(soundName, 1.0f);
        }
    });
    serie->AddAction(fadeOut);

    if (!soundName.empty()) {
        // PlayMusic above starts the track at master x 1. With a master of 0.8 and aVolume 0.5 the
        // source starts at 0.8, which is not below 0.4 - 0.1, so the first step sets 0.4 at once.
        const float wanted = s_MusicVol * aVolume;
        const float incrSpeed = Speed(wanted, fadeDuration);
        auto fadeIn = std::make_shared<Actions::ActionDelegate>();
        fadeIn->DoActionEvent.Add([wanted, incrSpeed]() {
            const auto music = MusicSource();
            if (!music) {
                return false;
            }
            const float volume = music->Volume();
            if (volume < wanted - 0.1f) {
                music->SetVolume(volume + (wanted - volume) * FadeFraction(incrSpeed));
                return true;
            }
            // Only the source: the player keeps the level the track was played at, which
            // the next master-volume change goes back to.
            music->SetVolume(wanted);
            return false;
        });
        serie->AddAction(fadeIn);
    }
    mActionManager->Add(serie);
}

void AudioManager::FadeOutClip(const Player& aSrc, float fadeDuration)
{
    if (!AudioPlayer::Exists(aSrc)) {
        return;
    }
    if (!mActionManager) {
        StopClip(aSrc);
        return;
    }
    const float decrSpeed = Speed(aSrc->Source->Volume(), fadeDuration);
    auto fade = std::make_shared<Actions::ActionDelegate>();
    // The captured pointer keeps the player readable between frames, but its object may reach the
    // end of its clip during the fade, hence the test at every step.
    fade->DoActionEvent.Add([src = aSrc, decrSpeed]() {
        if (!AudioPlayer::Exists(src)) {
            return false;
        }
        const float volume = src->Source->Volume();
        if (volume > 0.1f) {
            src->Source->SetVolume(volume + (0.0f - volume) * FadeFraction(decrSpeed));
            return true;
        }
        StopClip(src);
        return false;
    });
    mActionManager->Add(fade);
}

void AudioManager::StopClip(const Player& aSrc)
{
    if (!AudioPlayer::Exists(aSrc)) {
        return;
    }
    aSrc->Source->Stop();
    World::Destroy(aSrc->gameObject());
}

bool AudioManager::IsPlayingMusic(const std::string& musicName)
{
    const auto source = MusicSource();
    // Compares the clip's own name, without folders: "atmo_forest" matches, the path it was loaded
    // from does not.
    return source && source->IsPlaying() && source->Clip() && source->Clip()->name() == musicName;
}

void AudioManager::SetMusicVolume(float aVolume)
{
    if (!MusicSource()) {
        return;
    }
    // The source only: the player's own level stays the one the track was played at.
    MusicSource()->SetVolume(s_MusicVol * aVolume);
}

void AudioManager::AddMusicVol(float val)
{
    s_MusicVol = ClampMaster(s_MusicVol + val);
    // Raised even when the limits left the value unchanged, for example when adding to a volume
    // already at 1.
    OnVolumeChanged(AudioVolumeType::Music, s_MusicVol);
}

void AudioManager::AddSoundEffectVol(float val)
{
    s_SoundEffectVol = ClampMaster(s_SoundEffectVol + val);
    OnVolumeChanged(AudioVolumeType::Sound, s_SoundEffectVol);
}

void AudioManager::SetMusicVol(float val)
{
    s_MusicVol = ClampMaster(val);
    OnVolumeChanged(AudioVolumeType::Music, s_MusicVol);
}

void AudioManager::SetSoundEffectVol(float val)
{
    s_SoundEffectVol = ClampMaster(val);
    OnVolumeChanged(AudioVolumeType::Sound, s_SoundEffectVol);
}

void AudioManager::OnVolumeChanged(AudioVolumeType type, float volume)
{
    // Without an instance there are no listeners; the new master value is already stored and
    // applies to whatever is played next.
    if (s_Instance && !s_Instance->VolumeChanged.Empty()) {
        s_Instance->VolumeChanged.Invoke(type, volume);
    }
}

std::shared_ptr<AudioSource> AudioManager::MusicSource()
{
    if (!GoMusicExists() || !CurrentMusicPlayer) {
        return nullptr;
    }
    return CurrentMusicPlayer->Source;
}

std::string AudioManager::ToString() const
{
    const auto source = MusicSource();
    // Gives the switches and volumes on one line, then the source's volume and clip name when
    // there is a source, with "null" for no clip.
    std::string text = "GOMusic:" + BoolText(GoMusicExists()) + ",PM:" + BoolText(m_PlayMusic) +
                       ",PS:" + BoolText(m_PlaySoundEffect) + ",VM:" + FloatText(s_MusicVol) +
                       ",VS:" + FloatText(s_SoundEffectVol) + ",MS:" + BoolText(source != nullptr);
    if (source) {
        text += ',';
        text += FloatText(source->Volume());
        text += ',';
        text += source->Clip() ? source->Clip()->name() : std::string("null");
    }
    return text;
}

void AudioManager::ResetForTesting()
{
    // Only drops the class's references and restores the defaults; it destroys no world object
    // itself. Both master volumes return to 0, so a test that needs sound has to raise them.
    GoMusic.reset();
    CurrentMusicPlayer.reset();
    m_ClipPrec.reset();
    GoPlayer.reset();
    m_PlayMusic = true;
    m_PlaySoundEffect = true;
    mActionManager.reset();
    m_FadeMusicAS.reset();
    s_Instance = nullptr;
    s_MusicVol = 0.0f;
    s_SoundEffectVol = 0.0f;
}

} // namespace Mirabon::Zovudedu::Audio

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Audio::AudioManager", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Audio::AudioManager::ResetForTesting(); });
} // namespace
