#pragma once
// Scene installers of the profile views. Each binds a refresher over the
// profile views (IProfileView) of its own object and that object's children,
// inactive ones included: the shown profile's record and its refresher, the
// refresher that fits the scene, or the signed-in user's refresher.

#include "accounts/screens/ProfileViewRefreshers.h"
#include "platform/di/Installer.h"
#include "profiles/profiles/IProfile.h"

#include <functional>
#include <memory>

namespace Platform::Di {
class DiContainer;
}
namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::AccountServices::Profiles {

// The profile views of the object and its children, inactive ones included,
// leaving out `except`.
ProfileViews ProfileViewsOf(const Platform::Engine::GameObject& object, const IProfileView* except = nullptr);

// Makes, from the container it is called with, a ProfileViewRefresher of the
// profile over the views, with the container's profile manager and its avatar
// bundle when it offers one.
std::function<std::shared_ptr<ProfileViewRefresher>(Platform::Di::DiContainer&)>
ProfileViewRefresherFor(std::shared_ptr<Quillet::Profiles::IProfile> profile, ProfileViews views);

// Binds the container's profile (IProfile) as a ProfileViewData record, without
// input, and one ProfileViewRefresher of it under its interfaces and its own type.
class ProfileViewerInstaller : public Platform::Di::MonoInstaller {
public:
    void InstallBindings() override;
};

// With `refreshOnSelected`, the views follow the profile made current
// (CurrentProfileSelectedViewRefresher, also under its own type); otherwise
// they follow `profile` (ProfileViewRefresher) or, without one, whichever
// profile was updated last (CurrentProfileViewRefresher).
class ProfileViewRefresherInstaller : public Platform::Di::MonoInstaller {
public:
    // The container's profile takes its place when it offers one.
    std::shared_ptr<Quillet::Profiles::IProfile> profile;
    bool refreshOnSelected = false;

    void InstallBindings() override;
};

// Binds the signed-in user's ProfileUserViewRefresher under its interfaces.
class ProfileUserRefresherInstaller : public Platform::Di::MonoInstaller {
public:
    void InstallBindings() override;
};

} // namespace Mirabon::AccountServices::Profiles
