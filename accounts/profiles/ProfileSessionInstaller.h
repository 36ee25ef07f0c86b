#pragma once
// Binds the profile that plays and its session into a profile's container.
// The profile: the one the container offers, else that of the playing session,
// else the manager's current profile, else a new profile "auto" named "Auto"
// in the local class. Without a playing session the profile's session is set
// up, so that a play session plays without any command having run.

#include "profiles/profiles/IProfile.h"
#include "profiles/profiles/session/ProfileSessionManager.h"
#include "profiles/profiles/synchronization/ISyncProfileManager.h"

#include "platform/di/Installer.h"

#include <functional>
#include <memory>
#include <string>

namespace Mirabon::AccountServices::Profiles {

class ProfileSessionInstaller final : public Platform::Di::Installer {
public:
    // The name of a random picture of the avatar bundle.
    using RandomAvatar = std::function<std::string()>;

    ProfileSessionInstaller(std::shared_ptr<Quillet::Profiles::IProfileManager> profiles,
                            std::shared_ptr<Quillet::Profiles::Session::IProfileSessionManager> profileSessionManager,
                            RandomAvatar randomAvatar);

    // A profile the container offers (IProfile) takes precedence.
    void InstallBindings() override;

    // The profile "auto" named "Auto" in the local class with a random avatar.
    static std::shared_ptr<Quillet::Profiles::IProfile> FallbackProfile(const RandomAvatar& randomAvatar);

private:
    const std::shared_ptr<Quillet::Profiles::IProfileManager> profiles;
    const std::shared_ptr<Quillet::Profiles::Session::IProfileSessionManager> profileSessionManager;
    const RandomAvatar randomAvatar;
};

} // namespace Mirabon::AccountServices::Profiles
