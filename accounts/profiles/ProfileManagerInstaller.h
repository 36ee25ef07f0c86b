#pragma once
// The school services' profile collection in a container: the local profile
// manager (capacity 20 unless set) and, with storage on, its storer over the
// services' shared store, and the sessions made by ProfileSessionCommandManager
// with the container's session settings. The offline variant puts the
// synchronised manager on top, over the profile service stub and stub
// synchronisers, so offline profiles never reach the cloud or the user backend.
// The online variant keeps each online profile in step with the cloud store,
// under the profile's own token, and with the user backend.

#include "accounts/profiles/sync/ExternalAuthorizationProviderStub.h"
#include "accounts/profiles/sync/ProfileSyncStorageOnResume.h"
#include "accounts/profiles/sync/SynchronizeOnResumeTrigger.h"

#include "accounts/installers/ProfileManagerScriptableInstaller.h"

#include "libs/persistence/IFullDataStorage.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::AccountServices::Profiles {

class ProfileManagerInstaller : public ProfileManagerScriptableInstaller {
public:
    struct Settings {
        bool storageEnabled = true;
        int capacity = 20;
    };

    ProfileManagerInstaller(Settings settings, std::shared_ptr<HLDN::Persistence::IFullDataStorage> storage);

protected:
    // The local manager (ProfileManager, IProfileManager) and its storer.
    void InstallLocalCollection();
    // IProfileSessionManager: a ProfileSessionCommandManager whose sessions take
    // the container's ProfileSessionCommandManager::Session::Settings and its
    // transition manager, looked up when they run.
    void BindSessionManager();

    const Settings settings;
    const std::shared_ptr<HLDN::Persistence::IFullDataStorage> storage;
};

class ProfileOfflineManagerInstaller final : public ProfileManagerInstaller {
public:
    using ProfileManagerInstaller::ProfileManagerInstaller;

protected:
    // The local manager and storer, then ISyncProfileManager offline.
    void InstallProfileManager() override;
    void InstallProfileSessionManager() override { BindSessionManager(); }
};

// How the online variant reaches the cloud store.
enum class BackendVersion : int { FrontEndProxy = 0, Sas = 1 };

class ProfileOnlineManagerInstaller final : public ProfileManagerInstaller {
public:
    struct OnlineSettings {
        // The in-memory store and the token twin in place of the peers.
        bool stubMode = false;
        BackendVersion backendVersion = BackendVersion::FrontEndProxy;
        std::string cloudStorageEndpoint;
        // Shorter resume thresholds (5 s) for developers.
        bool debugMode = false;
        Sync::SynchronizeOnResumeTrigger::Settings synchronizeOnResume;
        Sync::ProfileSyncStorageOnResume::Settings storageOnResume;
        // The token twin's entries in the stub mode.
        std::vector<Sync::ExternalAuthorizationProviderStub::Entry> stubTokens;
    };

    ProfileOnlineManagerInstaller(Settings settings, std::shared_ptr<HLDN::Persistence::IFullDataStorage> storage,
                                  OnlineSettings online);

protected:
    // The local manager and storer, then ISyncProfileManager over the user
    // backend with the per-profile synchronisers and their triggers. The user
    // backend's student, class and token services, the login controller, the
    // user type, the application events, the spinner and the session manager
    // come from the container when a synchroniser is first made.
    void InstallProfileManager() override;
    // Only when the container has no session manager yet.
    void InstallProfileSessionManager() override;

private:
    const OnlineSettings online;
};

} // namespace Mirabon::AccountServices::Profiles
