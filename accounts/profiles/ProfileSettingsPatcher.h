#pragma once
// Gives every held profile an avatar and a culture when the services start:
// a random avatar of the bundle when it has none, the default interface locale
// when it has no culture. A profile that changed is logged and goes through a
// synchronised update, which its listeners, its synchroniser and the storer
// follow; one that needed nothing is left alone. Nobody awaits a profile's
// patch: a failure is reported as an unobserved task failure.

#include "profiles/profiles/synchronization/ISyncProfileManager.h"

#include "platform/async/CancellationToken.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IInitializable.h"

#include <functional>
#include <memory>
#include <string>

namespace Mirabon::AccountServices::Profiles {

class ProfileSettingsPatcher final : public Platform::Di::IInitializable, public Platform::Di::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;
    // The name of a random picture of the avatar bundle.
    using RandomAvatar = std::function<std::string()>;
    // The culture name of the default interface locale.
    using DefaultCultureName = std::function<std::string()>;

    ProfileSettingsPatcher(std::shared_ptr<Quillet::Profiles::Synchronization::ISyncProfileManager> profiles,
                           RandomAvatar randomAvatar, DefaultCultureName defaultCulture);

    void Initialize() override { Patch(); }
    // Starts every held profile's patch, in the manager's order, without waiting.
    void Patch();
    Platform::Async::Task<> Patch(std::shared_ptr<Quillet::Profiles::IProfile> profile,
                                  Platform::Async::CancellationToken cancellation);
    // Stops the pending synchronised updates.
    void Dispose() override;

private:
    const std::shared_ptr<Quillet::Profiles::Synchronization::ISyncProfileManager> profiles;
    const RandomAvatar randomAvatar;
    const DefaultCultureName defaultCulture;
    Platform::Async::CancellationTokenSource cancellation;
};

} // namespace Mirabon::AccountServices::Profiles
