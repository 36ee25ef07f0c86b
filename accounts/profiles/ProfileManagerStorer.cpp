/*
 * Builds the base storer with one manager passed for both of its manager arguments, so a single
 * collection fills both roles.
 */
#include "accounts/profiles/ProfileManagerStorer.h"

namespace Mirabon::AccountServices::Profiles {

ProfileManagerStorer::ProfileManagerStorer(const std::shared_ptr<Quillet::Profiles::IProfileManager>& manager,
                                           std::shared_ptr<HLDN::Persistence::IFullDataStorage> storage)
    : Quillet::Profiles::Storage::ProfileManagerStorer(manager, manager, std::move(storage))
{
}

} // namespace Mirabon::AccountServices::Profiles
