#pragma once
// What a list row's own container holds: its profile, the refresher that
// keeps the row's profile views showing that profile, and for a row with a
// synchroniser that synchroniser and the controller of the row's status icon.
// The factories make each row from its template inside a new child container.
// A row's profile views are the IProfileView objects among its children: the
// row view itself takes its record, selection and input flags from its list.

#include "accounts/screens/ProfileViewRefreshers.h"
#include "accounts/views/ISynchronizationStatusView.h"
#include "accounts/views/ProfileListItemView.h"
#include "accounts/views/ViewTemplate.h"
#include "platform/di/Installer.h"
#include "profiles/profiles/IProfile.h"
#include "profiles/sync/ISynchronizer.h"

#include <memory>

namespace Platform::Di {
class DiContainer;
}
namespace Platform::Engine {
class Transform;
}

namespace Mirabon::AccountServices::Profiles {

using ProfileSynchronizerOf = Quillet::Synchronization::ISynchronizerOf<std::shared_ptr<Quillet::Profiles::IProfile>>;

// Without a synchroniser the row's status icon is hidden; with one, the icon
// follows it.
class ProfileListItemSynchonizationStatusInstaller : public Platform::Di::Installer {
public:
    ProfileListItemSynchonizationStatusInstaller(std::shared_ptr<ISynchronizationStatusView> statusView,
                                                 std::shared_ptr<ProfileSynchronizerOf> synchronizer)
        : statusView(std::move(statusView)), synchronizer(std::move(synchronizer))
    {
    }

    std::shared_ptr<ISynchronizationStatusView> statusView; // optional
    std::shared_ptr<ProfileSynchronizerOf> synchronizer;    // optional

    void InstallBindings() override;
};

class ProfileListItemViewInstaller : public Platform::Di::Installer {
public:
    explicit ProfileListItemViewInstaller(std::shared_ptr<Quillet::Profiles::IProfile> profile, ProfileViews views = {})
        : profile(std::move(profile)), views(std::move(views))
    {
    }

    std::shared_ptr<Quillet::Profiles::IProfile> profile;
    // The row's profile views, which its ProfileViewRefresher fills.
    ProfileViews views;

    void InstallBindings() override;
};

class ProfileListItemViewWithSynchronizationInstaller : public Platform::Di::Installer {
public:
    ProfileListItemViewWithSynchronizationInstaller(std::shared_ptr<ProfileSynchronizerOf> profileSynchronizer,
                                                    std::shared_ptr<ISynchronizationStatusView> statusView,
                                                    ProfileViews views = {})
        : profileSynchronizer(std::move(profileSynchronizer)), statusView(std::move(statusView)),
          views(std::move(views))
    {
    }

    std::shared_ptr<ProfileSynchronizerOf> profileSynchronizer;
    // The first status icon among the row's objects, when it has one.
    std::shared_ptr<ISynchronizationStatusView> statusView;
    // The row's profile views, which its ProfileViewRefresher fills.
    ProfileViews views;

    void InstallBindings() override;
};

// Makes a row for a profile.
class ProfileListItemViewFactory {
public:
    ProfileListItemViewFactory(std::weak_ptr<Platform::Di::DiContainer> container,
                               ViewTemplate<ProfileListItemView> prefab);

    std::shared_ptr<ProfileListItemView> Create(const std::shared_ptr<Quillet::Profiles::IProfile>& profile,
                                                Platform::Engine::Transform& parent) const;

private:
    std::weak_ptr<Platform::Di::DiContainer> m_Container;
    ViewTemplate<ProfileListItemView> m_Prefab;
};

// Makes a row for a profile's synchroniser, with the row's status icon following it.
class ProfileWithSynchronizationFactory {
public:
    ProfileWithSynchronizationFactory(std::weak_ptr<Platform::Di::DiContainer> container,
                                      ViewTemplate<ProfileListItemView> prefab);

    std::shared_ptr<ProfileListItemView> Create(const std::shared_ptr<ProfileSynchronizerOf>& synchronizer,
                                                Platform::Engine::Transform& parent) const;

private:
    std::weak_ptr<Platform::Di::DiContainer> m_Container;
    ViewTemplate<ProfileListItemView> m_Prefab;
};

// Placed in a scene: binds both row factories over the template.
class ProfileListItemViewFactoryInstaller : public Platform::Di::MonoInstaller {
public:
    ViewTemplate<ProfileListItemView> profileListItemViewPrefab;

    void InstallBindings() override;
};

// The container of a row made by one of the factories; none for other objects.
std::shared_ptr<Platform::Di::DiContainer> RowContainer(const ProfileListItemView& row);

} // namespace Mirabon::AccountServices::Profiles
