#include "game/composition/GeometryResetProgressionCommand.h"

#include "game/composition/ProfileStartCommand.h"

#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/scenes/ProfileContext.h"

#include "libs/persistence/StorageExceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "profiles/profiles/IProfile.h"

namespace Mirabon::Zovudedu::App::Services::MirabonAccount {

Platform::Async::Task<> GeometryResetProgressionCommand::Execute(Platform::Async::CancellationToken,
                                                                 std::shared_ptr<Platform::Async::IProgress<float>>)
{
    const auto& profile = profileSession->Profile();
    // The id, not the text form: a child's nickname stays out of the log.
    Platform::Core::Log(Platform::Core::Format("===> Reset progression for profile {0}", profile->Id()));
    auto* context = Scenes::ProfileContext::Instance();
    if (context == nullptr || !context->progressionStatusManager) {
        throw HLDN::Persistence::InvalidOperationException("no profile plays: there is no progression to reset");
    }
    context->progressionStatusManager->Reset();
    context->progressionStatusManager->Save();
    // Written now: the context's end must not be the only write of the reset.
    dataStorageManager->SetDirty(profile->Id(), true);
    dataStorageManager->PersistChanges();
    const ProfilePlay ended = EndCurrentPlay();
    auto reloaded = profileSession->Reload();
    co_await reloaded;
}

} // namespace Mirabon::Zovudedu::App::Services::MirabonAccount
