/*
 * Runs the tower's ambience by joining a weather timeline, a table of floors and three sound
 * tracks. A change of floor or weather restarts the loop and the event track and lets the tune
 * track check whether its tune still applies. The lookups combine currentFloor with the timeline's
 * state and return an empty result where the table has no entry. The timeline, tracks and actions
 * advance only while isActive is set.
 */
#include "game/foundation/audio/AudioAmbientManager.h"

#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/audio/AudioManager.h"

#include "platform/core/StateReset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Mirabon::Zovudedu::Audio {

using MeteoState = AmbientMeteoTimeline::MeteoState;

// The tracks receive a reference to a manager still under construction, and the floor table is
// filled only in the body.
AudioAmbientManager::AudioAmbientManager()
    : backgroundTrack(*this), musicTrack(*this), audioEventTrack(*this),
      actionManager(std::make_unique<Actions::ActionManager>())
{
    FloorAmbParams::InitParams(floorParams);
    m_Timeline.onStateChanged = [this] { OnMeteoStateChanged(); };
}

// Defined here because the header only forward-declares ActionManager, and unique_ptr needs the
// full type to delete it.
AudioAmbientManager::~AudioAmbientManager() = default;

void AudioAmbientManager::OnStartTower(int crtFloor)
{
    SetIsInsideLevel(false);
    SetActive(true);
    // SetActive has already started the old floor's sounds if the manager was inactive; a
    // different floor then replaces them. For the same floor on an active manager, only the inside
    // flag changes.
    if (crtFloor != currentFloor) {
        OnFloorChanged(crtFloor);
    }
}

void AudioAmbientManager::OnFloorChanged(int newFloor)
{
    // Set before the tracks are called, since the lookups depend on it.
    currentFloor = newFloor;
    backgroundTrack.StartCurrentFloorSoundBg();
    musicTrack.ResetIfMusicChanged();
    audioEventTrack.StopCrtSfx(true);
}

void AudioAmbientManager::SetIsInsideLevel(bool isInside)
{
    isInsideLevel = isInside;
    backgroundTrack.SetIsInsideLevel(isInside);
    audioEventTrack.SetIsInsideLevel(isInside);
}

void AudioAmbientManager::SetActive(bool active)
{
    // A repeated call must not restart the weather round.
    if (active == isActive) {
        return;
    }
    isActive = active;
    if (active) {
        AudioManager::StopMusic();
        // The music player was just stopped: a loop left over from DeActivate is no
        // longer playing, so the restart below must not take it for current.
        backgroundTrack.Forget();
        m_Timeline.Start();
        // An earlier handle is kept when the search finds nothing.
        if (auto rain = Platform::Engine::World::Find("Rain")) {
            m_Rain = rain;
        }
        if (auto rain = m_Rain.lock(); rain && !rain->IsDestroyed()) {
            rain->SetActive(false);
        }
        // Needs the timeline already started: it picks sounds by the new state, and shows the rain
        // again if the round begins in Rain.
        OnMeteoStateChanged();
    } else {
        backgroundTrack.Stop();
        // True lets the tune and the event sound fade out; ForceStop passes false to cut them.
        musicTrack.StopMusic(true);
        audioEventTrack.StopCrtSfx(true);
    }
}

void AudioAmbientManager::ForceStop()
{
    if (!isActive) {
        return;
    }
    isActive = false;
    backgroundTrack.Stop();
    musicTrack.StopMusic(false);
    audioEventTrack.StopCrtSfx(false);
}

void AudioAmbientManager::DeActivate()
{
    // Update then does nothing, so the weather stands still until SetActive(true) begins a new
    // round.
    isActive = false;
}

const FloorAmbParams* AudioAmbientManager::GetCurrentFloorParams() const
{
    const int n = static_cast<int>(floorParams.size());
    const int i = currentFloor;
    // The last entry is floor 6 once the game is finished, never a floor of its own.
    if (i < 0 || i >= n - 1) {
        return nullptr;
    }
    if (i == n - 2) {
        // Calling an empty std::function throws, so it is tested first; unhooked counts as not
        // finished.
        if (m_GameFinishedSource && m_GameFinishedSource()) {
            return &floorParams[static_cast<std::size_t>(n - 1)];
        }
    }
    return &floorParams[static_cast<std::size_t>(i)];
}

std::shared_ptr<FloorAmbParams::SfxParams> AudioAmbientManager::GetCurrentSfxParams() const
{
    const FloorAmbParams* floor = GetCurrentFloorParams();
    if (!floor) {
        return nullptr;
    }
    const auto it = floor->meteoSfxMap.find(m_Timeline.state);
    return it != floor->meteoSfxMap.end() ? it->second : nullptr;
}

std::string AudioAmbientManager::GetCurrentMusicName() const
{
    const FloorAmbParams* floor = GetCurrentFloorParams();
    if (!floor) {
        return {};
    }
    const auto it = floor->meteoMusicMap.find(m_Timeline.state);
    // A missing state is normal here: unfinished floor 6 has no tunes at all.
    return it != floor->meteoMusicMap.end() ? it->second : std::string();
}

std::string AudioAmbientManager::GetCurrentSoundBgName() const
{
    const FloorAmbParams* floor = GetCurrentFloorParams();
    if (!floor) {
        return {};
    }
    const auto it = floor->meteoBackgroundSoundMap.find(m_Timeline.state);
    return it != floor->meteoBackgroundSoundMap.end() ? it->second : std::string();
}

float AudioAmbientManager::GetCurrentSoundBgVolume() const
{
    const FloorAmbParams* floor = GetCurrentFloorParams();
    return floor ? floor->m_SoundBgVolume : 1.0f;
}

void AudioAmbientManager::OnMeteoStateChanged()
{
    backgroundTrack.StartCurrentFloorSoundBg();
    musicTrack.ResetIfMusicChanged();
    audioEventTrack.StopCrtSfx(true);
    ShowRain();
}

void AudioAmbientManager::ShowRain()
{
    if (auto rain = m_Rain.lock(); rain && !rain->IsDestroyed()) {
        rain->SetActive(m_Timeline.state == MeteoState::Rain);
    }
}

void AudioAmbientManager::Update()
{
    if (!isActive) {
        return;
    }
    // First, so that a weather change reaches the tracks before they update in the same frame.
    m_Timeline.Update();
    musicTrack.Update();
    audioEventTrack.Update();
    actionManager->Update();
}

void AudioAmbientManager::OnGUI()
{
    if (isActive) {
        actionManager->OnGUI();
    }
}

} // namespace Mirabon::Zovudedu::Audio

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Audio::AudioAmbientManager", Platform::Core::StateReset::Stage::Game, [] {
        Mirabon::Zovudedu::Audio::AudioAmbientManager::ResetInstance();
        // Static, so it would outlive the instance and has to be cleared separately.
        Mirabon::Zovudedu::Audio::AudioAmbientManager::m_GameFinishedSource = nullptr;
    });
} // namespace
