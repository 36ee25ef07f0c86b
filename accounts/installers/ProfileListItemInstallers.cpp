/*
 * Makes list rows, each with a child container of its own. A factory's Create hands MakeRow an
 * install callback; MakeRow instantiates the template, runs the callback on the new container,
 * starts it and hangs it on the row through a ProfileListItemContext, where RowContainer finds it
 * later. The callback gathers the row's views and runs the installer that binds the profile, a
 * refresher and, for a synchronised row, the synchroniser with its status controller. Bindings
 * must be in place before Initialize, which starts the services they describe.
 */
#include "accounts/installers/ProfileListItemInstallers.h"

#include "accounts/installers/ProfileListItemContext.h"
#include "accounts/installers/ProfileViewInstallers.h"
#include "accounts/views/SynchronizationStatusViewController.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <functional>
#include <string>
#include <vector>

namespace Mirabon::AccountServices::Profiles {

namespace {

using Platform::Di::DiContainer;
using Quillet::Profiles::IProfile;
using Quillet::Synchronization::ISynchronizer;

// A new row from the template under the parent, named after the profile's id,
// with its own container installed by the call and started.
std::shared_ptr<ProfileListItemView> MakeRow(const std::weak_ptr<DiContainer>& container,
                                             const ViewTemplate<ProfileListItemView>& prefab,
                                             Platform::Engine::Transform& parent, const std::string& id,
                                             const std::function<void(DiContainer&, ProfileListItemView&)>& install)
{
    // Locked for the length of the call, so the parent container can't go while the row is being
    // built; a factory that outlives it throws before any object is made.
    const auto owner = container.lock();
    if (!owner) {
        throw Platform::Di::DiException("The row factory's container is gone");
    }
    auto row = prefab.Instantiate(parent);
    // A template that yields no row is passed on as null, so callers of Create have to check the
    // result.
    if (!row) {
        return nullptr;
    }
    auto* object = row->gameObject();
    object->SetName(id);
    // The factory's container is the parent: the row's refresher gets the profile manager from
    // there, while the row's own bindings stay out of it.
    auto rowContainer = std::make_shared<DiContainer>(std::vector<std::shared_ptr<DiContainer>>{owner});
    try {
        install(*rowContainer, *row);
        rowContainer->Initialize();
    } catch (...) {
        // A half-built row is taken down whole: the container first, then the object its services
        // work on, and the caller gets the original exception.
        rowContainer->Dispose();
        Platform::Engine::World::Destroy(object);
        throw;
    }
    // Attached only after a successful start; from here the component holds the container and
    // disposes it with the row.
    object->AddComponent<ProfileListItemContext>()->SetContainer(std::move(rowContainer));
    return row;
}

} // namespace

void ProfileListItemSynchonizationStatusInstaller::InstallBindings()
{
    DiContainer& container = Container();
    if (!synchronizer) {
        if (statusView) {
            statusView->SetVisible(false);
        }
        return;
    }
    // Bound before the view check, so code resolving ISynchronizer finds it even in a row without
    // an icon.
    container.Bind<ISynchronizer>().FromInstance(std::static_pointer_cast<ISynchronizer>(synchronizer));
    if (!statusView) {
        // Nothing to show the state on: the row keeps its synchroniser only.
        return;
    }
    // The lambda takes its own copies of both pointers, because the installer is often a local
    // that may be gone when the container makes the controller.
    container.BindInterfacesTo<SynchronizationStatusViewController>()
        .FromMethod([sync = synchronizer, view = statusView](DiContainer&) {
            return std::make_shared<SynchronizationStatusViewController>(sync, view);
        })
        .AsSingle()
        .NonLazy();
}

void ProfileListItemViewInstaller::InstallBindings()
{
    DiContainer& container = Container();
    container.Bind<IProfile>().FromInstance(profile);
    container.BindInterfacesTo<ProfileViewRefresher>().FromMethod(ProfileViewRefresherFor(profile, views)).AsSingle();
}

void ProfileListItemViewWithSynchronizationInstaller::InstallBindings()
{
    DiContainer& container = Container();
    container.Bind<IProfile>().FromInstance(profileSynchronizer->Entity());
    container.Bind<ProfileSynchronizerOf>().FromInstance(profileSynchronizer);
    container.BindInterfacesTo<ProfileViewRefresher>()
        .FromMethod(ProfileViewRefresherFor(profileSynchronizer->Entity(), views))
        .AsSingle();
    ProfileListItemSynchonizationStatusInstaller status(statusView, profileSynchronizer);
    container.Install(status);
}

ProfileListItemViewFactory::ProfileListItemViewFactory(std::weak_ptr<DiContainer> container,
                                                       ViewTemplate<ProfileListItemView> prefab)
    : m_Container(std::move(container)), m_Prefab(std::move(prefab))
{
}

std::shared_ptr<ProfileListItemView> ProfileListItemViewFactory::Create(const std::shared_ptr<IProfile>& profile,
                                                                        Platform::Engine::Transform& parent) const
{
    // Capturing the profile by reference is enough, as MakeRow runs the callback before it
    // returns. The row view is left out of the refresher's views, so that the refresher can't
    // overwrite the record its list gave it.
    return MakeRow(m_Container, m_Prefab, parent, profile->Id(), [&profile](DiContainer& c, ProfileListItemView& row) {
        ProfileListItemViewInstaller installer(profile, ProfileViewsOf(*row.gameObject(), &row));
        c.Install(installer);
    });
}

ProfileWithSynchronizationFactory::ProfileWithSynchronizationFactory(std::weak_ptr<DiContainer> container,
                                                                     ViewTemplate<ProfileListItemView> prefab)
    : m_Container(std::move(container)), m_Prefab(std::move(prefab))
{
}

std::shared_ptr<ProfileListItemView>
ProfileWithSynchronizationFactory::Create(const std::shared_ptr<ProfileSynchronizerOf>& synchronizer,
                                          Platform::Engine::Transform& parent) const
{
    return MakeRow(m_Container, m_Prefab, parent, synchronizer->Entity()->Id(),
                   [&synchronizer](DiContainer& c, ProfileListItemView& row) {
                       ProfileListItemViewWithSynchronizationInstaller installer(
                           synchronizer, row.gameObject()->GetComponentInChildren<ISynchronizationStatusView>(true),
                           ProfileViewsOf(*row.gameObject(), &row));
                       c.Install(installer);
                   });
}

void ProfileListItemViewFactoryInstaller::InstallBindings()
{
    DiContainer& container = Container();
    // Weak, because the container keeps the factories it makes: a strong pointer back would form a
    // cycle and neither would be freed.
    const std::weak_ptr<DiContainer> self = container.shared_from_this();
    auto prefab = profileListItemViewPrefab;
    container.Bind<ProfileListItemViewFactory>()
        .FromMethod([self, prefab](DiContainer&) { return std::make_shared<ProfileListItemViewFactory>(self, prefab); })
        .AsSingle();
    container.Bind<ProfileWithSynchronizationFactory>()
        .FromMethod(
            [self, prefab](DiContainer&) { return std::make_shared<ProfileWithSynchronizationFactory>(self, prefab); })
        .AsSingle();
}

std::shared_ptr<DiContainer> RowContainer(const ProfileListItemView& row)
{
    const auto context = row.gameObject() ? row.gameObject()->GetComponent<ProfileListItemContext>() : nullptr;
    return context ? context->Container() : nullptr;
}

} // namespace Mirabon::AccountServices::Profiles
