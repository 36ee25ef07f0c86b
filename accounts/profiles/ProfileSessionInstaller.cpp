/*
 * Settles on one profile by trying several sources in turn, makes sure a session is set up for it,
 * then binds both into the container. Each source is consulted only while the profile is still
 * null, so the order of the checks is the order of precedence.
 */
#include "accounts/profiles/ProfileSessionInstaller.h"

#include "accounts/profiles/ProfileExtensions.h"

#include "libs/persistence/StorageExceptions.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "profiles/profiles/Profile.h"

namespace Mirabon::AccountServices::Profiles {

namespace QP = Quillet::Profiles;

ProfileSessionInstaller::ProfileSessionInstaller(
    std::shared_ptr<QP::IProfileManager> profiles_,
    std::shared_ptr<QP::Session::IProfileSessionManager> profileSessionManager_, RandomAvatar randomAvatar_)
    : profiles(std::move(profiles_)), profileSessionManager(std::move(profileSessionManager_)),
      randomAvatar(std::move(randomAvatar_))
{
}

std::shared_ptr<QP::IProfile> ProfileSessionInstaller::FallbackProfile(const RandomAvatar& randomAvatar)
{
    auto profile = std::make_shared<QP::Profile>("auto", "Auto");
    ProfileExtensions::AddLocalGroup(*profile);
    // The avatar source may be empty; the profile then keeps whatever avatar it has by default.
    if (randomAvatar) {
        ProfileExtensions::SetAvatar(*profile, randomAvatar());
    }
    return profile;
}

void ProfileSessionInstaller::InstallBindings()
{
    Platform::Di::DiContainer& container = Container();
    Platform::Core::Log("Installing profile context");
    std::shared_ptr<QP::IProfile> profile = container.TryResolve<QP::IProfile>();
    const auto current = QP::Session::GetCurrent(*profileSessionManager);
    if (!profile && current) {
        profile = current->Profile();
    }
    if (!profile && profiles) {
        profile = profiles->Current();
    }
    if (!profile) {
        profile = FallbackProfile(randomAvatar);
    }
    if (!profile) {
        throw HLDN::Persistence::InvalidOperationException(
            "The ProfileSessionInstaller cannot install without a profile");
    }
    if (!current) {
        // Has to come before the session binding below, which asks the manager for the current
        // session and would otherwise find none.
        QP::Session::GetOrCreate(*profileSessionManager, profile)->Setup();
    }
    // A profile the container already offers keeps its binding; a second one is not added.
    if (!container.HasBinding<QP::IProfile>()) {
        container.Bind<QP::IProfile>().FromInstance(profile);
    }
    // Asked for again because `current` was read before the setup and is still null when the
    // session was only just set up.
    container.Bind<QP::Session::IProfileSession>().FromInstance(QP::Session::GetCurrent(*profileSessionManager));
}

} // namespace Mirabon::AccountServices::Profiles
