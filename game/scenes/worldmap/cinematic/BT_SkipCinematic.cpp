/*
 * Shows the skip button only while the intro plays, and moves it when a party game is running.
 * Button state is worked out afresh on every Update from Cinematic_Intro and the WorldMapLinks
 * hooks. Releasing Escape goes through Press, which ends either the party game or the intro.
 */
#include "game/scenes/worldmap/cinematic/BT_SkipCinematic.h"

#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/display/GUIAnchor.h"
#include "game/scenes/ScBase.h"
#include "game/scenes/worldmap/cinematic/Cinematic_Intro.h"
#include "game/scenes/worldmap/decorations/WorldMapLinks.h"

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace Mirabon::Zovudedu::Scenes {

namespace {

bool PartyRunning()
{
    // An unset hook counts as no party game.
    return WorldMapLinks::PartyGameRunning && WorldMapLinks::PartyGameRunning();
}

} // namespace

bool BT_SkipCinematic::CinematicPlaying()
{
    return Cinematic_Intro::Instance != nullptr && Cinematic_Intro::Instance->IsPlaying;
}

void BT_SkipCinematic::ShowRenderers(bool on)
{
    for (const auto& renderer : gameObject()->GetComponentsInChildren<Platform::Render::Renderer>(true)) {
        renderer->SetEnabled(on);
    }
}

void BT_SkipCinematic::Update()
{
    const bool playing = CinematicPlaying();
    // Only renderers and colliders are switched; the object itself is not deactivated here, so
    // Update can bring the button back.
    ShowRenderers(playing);
    for (const auto& collider : gameObject()->GetComponents<Platform::Engine::BoxCollider2D>()) {
        collider->SetEnabled(playing);
    }
    if (auto anchor = gameObject()->GetComponent<Display::GUIAnchor>()) {
        anchor->m_ViewportPosition =
            PartyRunning() ? Platform::Core::Vector3{0.1f, 0.9f, 1.0f} : Platform::Core::Vector3{0.9f, 0.07f, 1.0f};
    }
    if (playing && Platform::Input::Input::GetKeyUp(Platform::Input::KeyCode::Escape)) {
        Press();
    }
}

void BT_SkipCinematic::Press()
{
    // Past this check Instance is not null, which the Stop call below relies on.
    if (!CinematicPlaying()) {
        return;
    }
    if (PartyRunning()) {
        if (WorldMapLinks::EndPartyGame) {
            WorldMapLinks::EndPartyGame();
        }
        // During a party game the press goes no further: the intro is not stopped and no scene is
        // loaded.
        return;
    }
    Audio::AudioManager::PlayClip2D("Sounds/Menu/Click_BACK", 1.0f);
    // Hidden before the Render call below, which would otherwise draw the button into that
    // picture.
    ShowRenderers(false);
    Cinematic_Intro::Instance->Stop();
    // The map's first picture is drawn before the reload, so nothing flashes.
    if (auto main = Platform::Render::Camera::main()) {
        main->Render();
    }
    if (ScBase::m_ScBaseInst != nullptr) {
        ScBase::m_ScBaseInst->LoadLevel(MapScene, false);
    } else {
        Platform::Engine::SceneManager::LoadScene(MapScene);
    }
}

} // namespace Mirabon::Zovudedu::Scenes
