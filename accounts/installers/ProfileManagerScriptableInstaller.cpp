/*
 * Installs the profile layer in a fixed order around two steps supplied by a derived class. The
 * patcher's factory runs only when the patcher is resolved, so it can be bound before
 * InstallProfileManager has bound the ISyncProfileManager it needs. Its start is a second binding,
 * placed after that step, which resolves the same single instance.
 */
#include "accounts/installers/ProfileManagerScriptableInstaller.h"

#include "accounts/profiles/ProfileSettingsPatcher.h"

#include "platform/di/DiContainer.h"
#include "platform/render/Texture.h"
#include "profiles/profiles/synchronization/ISyncProfileManager.h"

namespace Mirabon::AccountServices::Profiles {

void ProfileManagerScriptableInstaller::InstallBindings()
{
    using Platform::Di::DiContainer;
    DiContainer& container = Container();
    // A bundle the container already sees, even through a parent, keeps the asset's own from being
    // bound beside it.
    if (!container.HasBinding<ProfileAvatarBundle>() && profileAvatarBundle) {
        container.Bind<ProfileAvatarBundle>().FromInstance(profileAvatarBundle);
    }
    container.Bind<ProfileImportSettings>().FromInstance(profileImportSettings);

    auto* c = &container;
    container.Bind<ProfileSettingsPatcher, Platform::Di::IDisposable>()
        .FromMethod([c, culture = defaultCulture](DiContainer&) {
            ProfileSettingsPatcher::RandomAvatar randomAvatar;
            // With no bundle, or one without avatars, randomAvatar stays an empty function; a null
            // picture gives an empty name.
            if (const auto bundle = c->TryResolve<ProfileAvatarBundle>(); bundle && !bundle->Avatars().empty()) {
                randomAvatar = [bundle] {
                    const auto picture = bundle->GetRandomAvatar();
                    return picture ? picture->name() : std::string();
                };
            }
            return std::make_shared<ProfileSettingsPatcher>(
                c->Resolve<Quillet::Profiles::Synchronization::ISyncProfileManager>(), std::move(randomAvatar),
                culture);
        })
        .AsSingle();
    container.Bind<ProfileManagementController::Settings>().FromInstance(profileManagementControllerSettings);

    InstallProfileManager();
    // The container starts its services in binding order: the patcher's start
    // comes after the storer's, which restores the collection it patches.
    container.Bind<Platform::Di::IInitializable>()
        .FromMethod([c](DiContainer&) { return c->Resolve<ProfileSettingsPatcher>(); })
        .AsSingle();
    InstallProfileSessionManager();
}

} // namespace Mirabon::AccountServices::Profiles
