/*
 * Binds the refreshers that keep profile views showing a profile. Each installer collects the
 * views under its own game object at install time, and the refresher made from the binding
 * receives that list along with the services it resolves from the container. Views added below the
 * object later are therefore not in the list. List rows reach the same construction through
 * ProfileViewRefresherFor and ProfileViewsOf.
 */
#include "accounts/installers/ProfileViewInstallers.h"

#include "accounts/profiles/ProfileExtensions.h"
#include "accounts/screens/ProfileViewDataConversion.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <functional>

namespace Mirabon::AccountServices::Profiles {

namespace {

using Platform::Di::DiContainer;
using Quillet::Profiles::IProfile;
using Quillet::Profiles::IProfileManager;

// An installer with no game object gets an empty list, so its refresher is still bound but has
// nothing to fill.
ProfileViews InstallerViews(const Platform::Di::MonoInstaller& installer)
{
    const auto* object = installer.gameObject();
    return object ? ProfileViewsOf(*object) : ProfileViews{};
}

// A refresher of the kind over the container's profile manager and its avatar
// bundle, when it offers one.
template <class Refresher, class... Args>
std::function<std::shared_ptr<Refresher>(DiContainer&)> MakeRefresher(ProfileViews views, Args... args)
{
    // Views and arguments are held by value until the container calls the function. The extra
    // arguments land between manager and bundle: a ProfileViewRefresher is built from manager,
    // profile, bundle and views.
    return [views = std::move(views), args...](DiContainer& container) {
        return std::make_shared<Refresher>(container.Resolve<IProfileManager>(), args...,
                                           container.TryResolve<ProfileAvatarBundle>(), views);
    };
}

} // namespace

std::function<std::shared_ptr<ProfileViewRefresher>(DiContainer&)>
ProfileViewRefresherFor(std::shared_ptr<IProfile> profile, ProfileViews views)
{
    return MakeRefresher<ProfileViewRefresher>(std::move(views), std::move(profile));
}

ProfileViews ProfileViewsOf(const Platform::Engine::GameObject& object, const IProfileView* except)
{
    auto views = object.GetComponentsInChildren<IProfileView>(true);
    // Compared by address, so a row can leave itself out and keep its children's views.
    std::erase_if(views, [except](const std::shared_ptr<IProfileView>& view) { return view.get() == except; });
    return views;
}

void ProfileViewerInstaller::InstallBindings()
{
    DiContainer& container = Container();
    // Resolved during the install, not when the refresher is made, so the profile has to be bound
    // before this installer runs.
    const auto profile = container.Resolve<IProfile>();
    const auto bundle = container.TryResolve<ProfileAvatarBundle>();
    auto data = std::make_shared<ProfileViewData>(ToViewData(*profile, bundle.get(), false));
    // The profile by its id: its nickname is a child's name.
    Platform::Core::Log(Platform::Core::Format("====> (7) profile {0}, profileViewData.avatar {1}, profile.avatar {2}",
                                               profile->Id(), data->avatar ? data->avatar->name() : std::string(),
                                               ProfileExtensions::GetAvatar(*profile)));
    // This record is a snapshot from install time; the refresher is given the profile and the
    // views, not this object.
    container.Bind<ProfileViewData>().FromInstance(std::move(data));
    container.BindInterfacesAndSelfTo<ProfileViewRefresher>()
        .FromMethod(ProfileViewRefresherFor(profile, InstallerViews(*this)))
        .AsSingle();
}

// Picks one of three refreshers. refreshOnSelected decides first, whatever profile is at hand;
// next comes a profile from the container, then the installer's own field, and with neither the
// current-profile refresher is bound. If the container offers profile A and the field holds B, the
// views show A.
void ProfileViewRefresherInstaller::InstallBindings()
{
    DiContainer& container = Container();
    auto views = InstallerViews(*this);
    if (refreshOnSelected) {
        container.BindInterfacesAndSelfTo<CurrentProfileSelectedViewRefresher>()
            .FromMethod(MakeRefresher<CurrentProfileSelectedViewRefresher>(std::move(views)))
            .AsSingle();
        return;
    }
    auto shown = container.TryResolve<IProfile>();
    if (!shown) {
        shown = profile;
    }
    if (shown) {
        container.BindInterfacesTo<ProfileViewRefresher>()
            .FromMethod(ProfileViewRefresherFor(shown, std::move(views)))
            .AsSingle();
    } else {
        container.BindInterfacesTo<CurrentProfileViewRefresher>()
            .FromMethod(MakeRefresher<CurrentProfileViewRefresher>(std::move(views)))
            .AsSingle();
    }
}

void ProfileUserRefresherInstaller::InstallBindings()
{
    DiContainer& container = Container();
    // The views are gathered now but the login controller only when the refresher is made, so that
    // controller may be bound after this installer has run.
    container.BindInterfacesTo<ProfileUserViewRefresher>()
        .FromMethod([views = InstallerViews(*this)](DiContainer& c) {
            return std::make_shared<ProfileUserViewRefresher>(c.Resolve<HLDN::LoginAccess::ILoginAccessController>(),
                                                              views);
        })
        .AsSingle();
}

} // namespace Mirabon::AccountServices::Profiles
