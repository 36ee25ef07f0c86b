#pragma once
// The school services' source of a profile session's progress commits: binds,
// single, the factory that makes a ProfileStateManager for a session over the
// container's data-storage manager and serializer and the profile's save file.

#include "profiles/profiles/session/ProfileSession.h"
#include "profiles/profiles/synchronization/state/IProfileStateManager.h"
#include "profiles/sync/IFactory.h"

#include "platform/di/Installer.h"

#include <memory>

namespace Mirabon::Zovudedu::App::Services::MirabonAccount {

using ProfileStateManagerFactory = Quillet::Synchronization::IFactory<
    std::shared_ptr<Quillet::Profiles::Session::IProfileSession>,
    std::shared_ptr<Quillet::Profiles::Synchronization::State::IProfileStateManager>>;

class ProfileStateManagerInstaller final : public Platform::Di::Installer {
public:
    // Throws a logic error when the factory is not bound afterwards.
    void InstallBindings() override;
};

} // namespace Mirabon::Zovudedu::App::Services::MirabonAccount
