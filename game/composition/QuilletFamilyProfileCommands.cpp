/*
 * The family quit disposes the registered profile context, if there is one, and then returns the
 * base class's scene load, so the save is written before the next scene starts to load.
 */
#include "game/composition/QuilletFamilyProfileCommands.h"

#include "game/scenes/ProfileContext.h"

namespace Mirabon::Zovudedu::App::Services::QuilletFamily {

Platform::Async::Task<> ProfileQuitCommand::Execute(Platform::Async::CancellationToken cancellationToken,
                                                    std::shared_ptr<Platform::Async::IProgress<float>> progress)
{
    if (auto* context = Scenes::ProfileContext::Instance()) {
        context->Dispose();
    }
    return LoadSceneCommandScriptableObject::Execute(std::move(cancellationToken), std::move(progress));
}

} // namespace Mirabon::Zovudedu::App::Services::QuilletFamily
