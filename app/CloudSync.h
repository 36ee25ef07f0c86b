#pragma once
// The opt-in cloud sync of the local profile's progress: off unless the
// environment names a signed-access provider (ZOVUDEDU_CLOUD_PROVIDER, with
// ZOVUDEDU_CLOUD_CA for its certificates and ZOVUDEDU_CLOUD_TOKEN for the
// bearer token). The profile's state synchroniser runs over the signed-URL
// client; a trigger synchronises after each commit of the playing profile.

#include "game/scenes/ProfileStateManager.h"

#include "profiles/profiles/ProfileManager.h"
#include "profiles/profiles/session/ProfileSessionManagerStub.h"
#include "profiles/profiles/synchronization/state/ProfileStateCloudSynchronizer.h"

#include <memory>
#include <optional>
#include <string>

namespace Demo {

struct CloudSyncSettings {
    std::string provider;
    std::string caBundle;
    std::string token;

    // None when no provider is named.
    static std::optional<CloudSyncSettings> FromEnvironment();
};

class CloudSync {
public:
    CloudSync(const CloudSyncSettings& settings, const std::string& profileId,
              std::shared_ptr<Mirabon::AccountServices::Storage::IDataStorageManager> storageManager,
              std::shared_ptr<HLDN::Persistence::ISerializor<std::string>> serializer,
              Mirabon::Zovudedu::Scenes::ProfileStateManager::SavePath savePath);

    // Before play, while a pull can still be taken: synchronises once, running
    // the task loop for at most `seconds`; the state reached.
    Quillet::Synchronization::SynchronizationState SynchronizeBeforePlay(double seconds);
    // From here each write of the profile's store publishes, and pulls are refused.
    void StartPlay();
    // At quit: ends the play session and stops the synchroniser, keeping every save.
    void Close();

private:
    std::shared_ptr<Quillet::Profiles::IProfile> profile;
    std::shared_ptr<Quillet::Profiles::ProfileManager> profiles;
    std::shared_ptr<Quillet::Profiles::Session::ProfileSessionManagerStub> sessions;
    std::shared_ptr<Quillet::Profiles::Synchronization::State::ProfileStateCloudSynchronizer> synchronizer;
};

} // namespace Demo
