#pragma once
// The school services' profile collection in a container: the local profile
// manager (capacity 20 unless set) and, with storage on, its storer over the
// services' shared store. The offline variant puts the synchronised manager on
// top, over the profile service stub and stub synchronisers, so offline
// profiles never reach the cloud or the user backend.

#include "libs/persistence/IFullDataStorage.h"
#include "platform/di/Installer.h"

#include <memory>

namespace Mirabon::AccountServices::Profiles {

class ProfileManagerInstaller : public Platform::Di::Installer {
public:
    struct Settings {
        bool storageEnabled = true;
        int capacity = 20;
    };

    ProfileManagerInstaller(Settings settings, std::shared_ptr<HLDN::Persistence::IFullDataStorage> storage);

    void InstallBindings() override;

protected:
    const Settings settings;
    const std::shared_ptr<HLDN::Persistence::IFullDataStorage> storage;
};

class ProfileOfflineManagerInstaller final : public ProfileManagerInstaller {
public:
    using ProfileManagerInstaller::ProfileManagerInstaller;

    // The local manager and storer, then ISyncProfileManager offline.
    void InstallBindings() override;
};

} // namespace Mirabon::AccountServices::Profiles
