/*
 * Decides whether a map start plays the cut-scene, then starts and ends it. Init gives the shot a
 * pointer to this component, lets it fill its sequence and puts that sequence on MActionManager,
 * which Update and FixedUpdate drive. The static flags outlive the component, so ShouldPlay can
 * still read what Stop wrote after the map has been reloaded.
 */
#include "game/scenes/worldmap/cinematic/Cinematic_Intro.h"

#include "game/foundation/audio/AudioAmbientManager.h"
#include "game/scenes/worldmap/cinematic/Cinematic_Shoot.h"
#include "game/scenes/worldmap/decorations/WorldMapLinks.h"

#include "platform/core/StateReset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"

namespace Mirabon::Zovudedu::Scenes {

Cinematic_Intro::~Cinematic_Intro()
{
    // Another cut-scene may have taken Instance in its own Start; only the current holder may
    // clear it.
    if (Instance == this) {
        Instance = nullptr;
    }
}

bool Cinematic_Intro::ShouldPlay(bool testerNickname, bool chapterOpenedByConsole, bool firstLevelDone)
{
    const bool play = Force || (AutoPlay && !testerNickname && !chapterOpenedByConsole && !firstLevelDone);
    if (!play) {
        // After Stop both flags are false, so the next start is refused here but sets AutoPlay
        // again, and the one after it can play.
        AutoPlay = true;
    }
    return play;
}

void Cinematic_Intro::Init()
{
    if (m_Camera) {
        m_Camera->transform().SetPosition({0, 0, 0});
    }
    World = Platform::Engine::World::Find("World");
    Tower = Platform::Engine::World::Find("Tower");
    Shepherd = Platform::Engine::World::Find("Shepherd");
    if (Shepherd) {
        Shepherd->SetActive(false);
    }
    if (m_CamSettings) {
        // The link must be set before the shot's Init: without it CameraMove returns null and
        // timeline() has no manager to give.
        m_CamSettings->cinematic = this;
        m_CamSettings->Init();
        MActionManager->Add(m_CamSettings->m_ActionSerie);
    }
    IsPlaying = true;
    if (auto ambience = Audio::AudioAmbientManager::Instance()) {
        ambience->ForceStop();
    }
}

void Cinematic_Intro::Stop()
{
    AutoPlay = false;
    Force = false;
    IsPlaying = false;
    if (auto main = Platform::Render::Camera::main(); main && WorldMapLinks::FirstChapterTarget) {
        if (const auto target = WorldMapLinks::FirstChapterTarget()) {
            main->transform().SetPosition(*target);
        }
    }
    if (auto ambience = Audio::AudioAmbientManager::Instance()) {
        ambience->GetAmbientMeteoTimeline().startAfterCinematic = true;
    }
}

} // namespace Mirabon::Zovudedu::Scenes

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Scenes::Cinematic_Intro", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Scenes::Cinematic_Intro::ResetStatics(); });
} // namespace
