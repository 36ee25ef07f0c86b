/*
 * Awake looks for the shield, Start begins the load of ToLoad, and Update finishes the change
 * once; ToLoad must therefore be set before this scene starts.
 */
#include "game/scenes/ScLoading.h"

#include "game/foundation/buttons/ButtonManager.h"
#include "game/scenes/GOLoader.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"

namespace Mirabon::Zovudedu::Scenes {

void ScLoading::Awake()
{
    // Without a shield m_Loader stays empty and the change still happens, only uncovered.
    if (auto shield = Platform::Engine::World::Find(GOLoader::ObjectName)) {
        m_Loader = shield->GetComponent<GOLoader>();
    }
}

void ScLoading::Start()
{
    AO = Platform::Engine::SceneManager::LoadSceneAsync(ToLoad);
    if (!AO) {
        Platform::Core::LogError("ScLoading: the scene '" + ToLoad + "' cannot be loaded");
        // AO stays empty, so Update returns at once in each frame.
        return;
    }
    AO->SetAllowSceneActivation(false);
}

void ScLoading::Update()
{
    if (!AO || m_Loaded || AO->progress() < 0.9f) {
        return;
    }
    if (m_Loader) {
        // The shield is told to fade before the target is let in, because activation replaces this
        // scene and its controller.
        m_Loader->StartFadeOut();
    }
    AO->SetAllowSceneActivation(true);
    m_Loaded = true;
}

void ScLoading::BuildScene()
{
    // The button manager has no buttons here: it draws the shield above the screen,
    // as in every other scene.
    Platform::Engine::GameObject::Create("Buttons")->AddComponent<Display::Buttons::ButtonManager>();
    Platform::Engine::GameObject::Create(SceneName)->AddComponent<ScLoading>();
}

} // namespace Mirabon::Zovudedu::Scenes
