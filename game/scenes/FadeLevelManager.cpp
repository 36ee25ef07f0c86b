/*
 * Takes a scene change through the animation on its object: StartFadeLevel begins the fade-out,
 * Update runs the load function once the animation is waiting, and the scene-loaded event begins
 * the fade-in. m_LoadLevelStarted and m_StartFadeIn limit the load and the fade-in to one each per
 * change. The object is kept across scene loads, so it is still there when the new scene arrives.
 */
#include "game/scenes/FadeLevelManager.h"

#include "game/foundation/buttons/ButtonManager.h"

#include "platform/core/StateReset.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"

namespace Mirabon::Zovudedu::Scenes {

FadeLevelManager::~FadeLevelManager()
{
    // The handler holds a bare this pointer, so it must be removed before the object goes.
    if (m_Subscribed) {
        Platform::Engine::SceneManager::sceneLoaded().Remove(m_LoadedToken);
    }
}

void FadeLevelManager::Awake()
{
    Anim();
    if (gameObject() != nullptr) {
        Platform::Engine::World::DontDestroyOnLoad(gameObject());
    }
    // A repeated Awake adds no second handler.
    if (!m_Subscribed) {
        m_LoadedToken = Platform::Engine::SceneManager::sceneLoaded().Add(
            [this](Platform::Engine::Scene&, Platform::Engine::LoadSceneMode) { OnSceneLoaded(); });
        m_Subscribed = true;
    }
}

FadeLevelAnim* FadeLevelManager::Anim()
{
    // A found animation is kept; while there is none, each call searches again.
    if (!fadeLevelAnim) {
        fadeLevelAnim = GetComponent<FadeLevelAnim>();
    }
    return fadeLevelAnim.get();
}

void FadeLevelManager::StartFadeLevel(LoadLvlFunc func, const std::string& levelName)
{
    auto* anim = Anim();
    // Checked before any member changes, so a refused call leaves the stored load function and
    // flags untouched. An animation that stayed in FadeOut would never let Update load the level.
    if (anim == nullptr || !anim->LeavesFadeOut()) {
        throw FadeLevelError("FadeLevelManager needs a fade animation that finishes its fade "
                             "(FadeLevelWithCurrentScreenSimple) on its object");
    }
    m_LoadLvlFunc = std::move(func);
    m_LevelName = levelName;
    m_LoadLevelStarted = false;
    m_StartFadeIn = true;
    anim->StartFadeLevel();
}

void FadeLevelManager::Update()
{
    auto* anim = Anim();
    if (anim == nullptr || !anim->IsWaitingForLoading() || m_LoadLevelStarted) {
        return;
    }
    // Set first: a load function that fails does not run again every frame.
    m_LoadLevelStarted = true;
    if (m_LoadLvlFunc) {
        m_LoadLvlFunc(m_LevelName);
    }
    if (auto buttons = Display::Buttons::ButtonManager::Instance()) {
        buttons->ClearAllBt(true, false);
    }
    anim->StartWait();
}

void FadeLevelManager::OnSceneLoaded()
{
    auto* anim = Anim();
    // Scenes loaded outside a fade are ignored, and so is a further load after the fade-in has
    // begun.
    if (anim == nullptr || !m_StartFadeIn) {
        return;
    }
    anim->StartFadeIn();
    m_StartFadeIn = false;
}

bool FadeLevelManager::IsFadeLevelCompleted()
{
    auto* anim = Anim();
    // Without an animation the fade counts as completed, so a caller polling this does not wait
    // for one that cannot run.
    return anim == nullptr || anim->IsFadeLevelCompleted();
}

bool FadeLevelManager::IsReadyForFade()
{
    auto* anim = Anim();
    return anim == nullptr || anim->IsReadyForFade();
}

void FadeLevelManager::SetTexture(std::shared_ptr<Platform::Render::Texture> texture)
{
    if (auto* anim = Anim()) {
        anim->SetTexture(std::move(texture));
    }
}

} // namespace Mirabon::Zovudedu::Scenes

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Scenes::FadeLevelManager", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Scenes::FadeLevelManager::ResetInstance(); });
} // namespace
