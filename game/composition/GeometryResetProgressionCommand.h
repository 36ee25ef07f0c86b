#pragma once
// Resets the playing profile's progress for the school services: a new progress
// record one generation higher (so that it outranks older cloud commits) is
// written to the profile's file before the profile's context ends, then the
// profile's session reloads, which starts it again on the reset progress.

#include "accounts/profiles/ProfileSessionCommands.h"

#include "libs/persistence/storage/IDataStorageManager.h"
#include "profiles/profiles/session/ProfileSession.h"

#include <memory>

namespace Mirabon::Zovudedu::App::Services::MirabonAccount {

class GeometryResetProgressionCommand final : public AccountServices::Profiles::ResetProgressionCommand {
public:
    std::shared_ptr<Quillet::Profiles::Session::IProfileSession> profileSession;
    std::shared_ptr<AccountServices::Storage::IDataStorageManager> dataStorageManager;

    // Fails without a registered profile context: there is no progress to reset.
    Platform::Async::Task<> Execute(Platform::Async::CancellationToken cancellationToken,
                                    std::shared_ptr<Platform::Async::IProgress<float>> progress) override;
};

} // namespace Mirabon::Zovudedu::App::Services::MirabonAccount
