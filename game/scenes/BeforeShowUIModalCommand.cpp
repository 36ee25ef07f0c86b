/*
 * Sets the GUI flag ahead of the early return, so it holds on each path until
 * AfterCloseUIModalCommand clears it. ScBase is asked for the change of scene, and a live loader
 * in ScBase::m_Loader decides whether there is a wait; without one the command finishes without
 * suspending. The wait ends by polling the scene manager, not by a signal from the loader.
 */
#include "game/scenes/BeforeShowUIModalCommand.h"

#include "game/scenes/GOLoader.h"
#include "game/scenes/ScBase.h"
#include "game/scenes/ScIntro.h"

#include "family/core/SceneExtensions.h"

#include "platform/async/TaskLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/SceneManager.h"

#include <string>

namespace Mirabon::Zovudedu::Scenes {

namespace {

bool TitleLoaded()
{
    auto* title = Platform::Engine::SceneManager::GetSceneByName(BeforeShowUIModalCommand::TitleScene);
    // A scene can be found by name while it is still loading, so isLoaded is checked too.
    return title != nullptr && title->isLoaded;
}

} // namespace

Platform::Async::Task<>
BeforeShowUIModalCommand::Execute(Platform::Async::CancellationToken cancellationToken,
                                  std::shared_ptr<Platform::Async::IProgress<float>> /*progress*/)
{
    Platform::Core::Log("BeforeShowUIModalCommand");
    ScIntro::DisableGUI = true;
    auto* active = Platform::Engine::SceneManager::GetActiveScene();
    const bool shellScene = active != nullptr && Quillet::Family::SceneExtensions::IsQuilletFamilyScene(*active);
    if (shellScene || TitleLoaded()) {
        co_return;
    }
    if (ScBase::m_ScBaseInst != nullptr) {
        ScBase::m_ScBaseInst->LoadLevel(TitleScene, true);
    }
    if (auto loader = ScBase::m_Loader.lock(); loader && !loader->IsDestroyed()) {
        const float deadline = Platform::Core::Time::time() + IntroWaitSeconds;
        bool timedOut = false;
        co_await Platform::Async::WaitUntil(
            [deadline, &timedOut] {
                // The title is checked first, so one that is loaded when the deadline passes is no
                // timeout. With 10 s, a wait begun at 5 gives up from 15 on.
                timedOut = !TitleLoaded() && Platform::Core::Time::time() >= deadline;
                return timedOut || TitleLoaded();
            },
            cancellationToken);
        if (timedOut) {
            Platform::Core::LogWarning("BeforeShowUIModalCommand: \"Intro\" is not loaded after " +
                                       std::to_string(static_cast<int>(IntroWaitSeconds)) + " s; going on");
        }
    }
    Platform::Core::Log("FadeLevelComplete");
}

} // namespace Mirabon::Zovudedu::Scenes
