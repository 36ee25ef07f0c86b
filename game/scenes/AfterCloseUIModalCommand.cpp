/*
 * Clears the ScIntro::DisableGUI flag that BeforeShowUIModalCommand sets, and finishes without
 * suspending, so it needs neither the cancellation token nor the progress.
 */
#include "game/scenes/AfterCloseUIModalCommand.h"

#include "game/scenes/ScIntro.h"

#include "platform/core/Log.h"

namespace Mirabon::Zovudedu::Scenes {

Platform::Async::Task<>
AfterCloseUIModalCommand::Execute(Platform::Async::CancellationToken /*cancellationToken*/,
                                  std::shared_ptr<Platform::Async::IProgress<float>> /*progress*/)
{
    ScIntro::DisableGUI = false;
    Platform::Core::Log("AfterCloseUIModalCommand");
    co_return;
}

} // namespace Mirabon::Zovudedu::Scenes
