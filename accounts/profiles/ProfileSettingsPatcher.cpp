/*
 * Fills in an empty avatar or culture on the manager's profiles and sends those it changed through
 * a synchronised update. The patches run as separate tasks that share one cancellation source,
 * which Dispose cancels. Either supplier of defaults may be empty, and its field is then left as
 * it is.
 */
#include "accounts/profiles/ProfileSettingsPatcher.h"

#include "accounts/profiles/ProfileExtensions.h"

#include "profiles/profiles/synchronization/ISyncProfileManagerExtensions.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Mirabon::AccountServices::Profiles {

ProfileSettingsPatcher::ProfileSettingsPatcher(
    std::shared_ptr<Quillet::Profiles::Synchronization::ISyncProfileManager> profiles_, RandomAvatar randomAvatar_,
    DefaultCultureName defaultCulture_)
    : profiles(std::move(profiles_)), randomAvatar(std::move(randomAvatar_)), defaultCulture(std::move(defaultCulture_))
{
}

void ProfileSettingsPatcher::Patch()
{
    // A copy: an update may change the manager's list.
    const Quillet::Profiles::ProfileList held = profiles->Profiles();
    for (const auto& profile : held) {
        Patch(profile, {}).Forget();
    }
}

Platform::Async::Task<> ProfileSettingsPatcher::Patch(std::shared_ptr<Quillet::Profiles::IProfile> profile,
                                                      Platform::Async::CancellationToken token)
{
    // Either the caller's token or Dispose stops the update. The linked source is a local of the
    // coroutine, so it lives until the awaited update has ended.
    const auto linked = Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(token, cancellation.Token());
    bool changed = false;
    // The defaults are written to the profile before the update is awaited, so a cancelled or
    // failed update does not take them back here.
    if (ProfileExtensions::GetAvatar(*profile).empty() && randomAvatar) {
        ProfileExtensions::SetAvatar(*profile, randomAvatar());
        changed = true;
    }
    if (ProfileExtensions::GetCultureName(*profile).empty() && defaultCulture) {
        ProfileExtensions::SetCultureName(*profile, defaultCulture());
        changed = true;
    }
    if (!changed) {
        co_return;
    }
    // The id, not the text form: a child's nickname stays out of the log.
    Platform::Core::Log(Platform::Core::Format("===> Setting default values for profile {0}", profile->Id()));
    auto update = Quillet::Profiles::Synchronization::ISyncProfileManagerExtensions::SynchronizedUpdate(
        *profiles, profile, linked.Token());
    co_await update;
}

void ProfileSettingsPatcher::Dispose()
{
    cancellation.Cancel();
}

} // namespace Mirabon::AccountServices::Profiles
