#pragma once
// The school services' profile collection in their shared store, under
// "profileManagerState": restored when the container initialises (an empty
// collection without the key; the manager keeps its own capacity), then written
// back on every change of the collection. The store is a file of the data
// folder, readable by its owner only; the collection holds children's names, so
// nothing here logs a profile.

#include "profiles/profiles/storage/ProfileManagerStorer.h"

#include "platform/di/DiContainer.h"
#include "platform/di/IInitializable.h"

#include <memory>

namespace Mirabon::AccountServices::Profiles {

class ProfileManagerStorer final : public Quillet::Profiles::Storage::ProfileManagerStorer,
                                   public Platform::Di::IInitializable {
public:
    using Interfaces = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;

    ProfileManagerStorer(const std::shared_ptr<Quillet::Profiles::IProfileManager>& manager,
                         std::shared_ptr<HLDN::Persistence::IFullDataStorage> storage);

    void Initialize() override { Quillet::Profiles::Storage::ProfileManagerStorer::Initialize(); }
};

} // namespace Mirabon::AccountServices::Profiles
