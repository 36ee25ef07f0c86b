#pragma once
// Keeps a profile manager's whole state in a typed key-value store across runs:
// Initialize restores the saved state (or an empty one) into the manager, then
// hands every state the manager publishes to the store under its key. Writing
// the store to its file is the store owner's business, never the storer's.

#include "profiles/profiles/IProfileManager.h"

#include "libs/persistence/IFullDataStorage.h"

#include <memory>
#include <string>

namespace Quillet::Profiles::Storage {

class ProfileManagerStorer : public Platform::Rx::IObserver<ProfileManagerStatePtr>,
                             public Platform::Di::IDisposable,
                             public std::enable_shared_from_this<ProfileManagerStorer> {
public:
    // The default key of new settings.
    static inline std::string storageKey = "profileManagerState";

    struct Settings {
        std::string storageKey = ProfileManagerStorer::storageKey;
    };

    // Without settings: a new Settings with the default key.
    ProfileManagerStorer(std::shared_ptr<HLDN::Core::IStateable<ProfileManagerStatePtr>> stateable,
                         std::shared_ptr<Platform::Rx::IObservable<ProfileManagerStatePtr>> observable,
                         std::shared_ptr<HLDN::Persistence::IFullDataStorage> storage,
                         std::optional<Settings> settings = std::nullopt);

    const std::string& StorageKey() const { return settings.storageKey; }

    // Load, then subscribe: the manager sends its state to a new observer at
    // once, so the restored state is written back here even when unchanged.
    // Needs the storer in a shared pointer.
    void Initialize();
    void Load();

    void OnNext(const ProfileManagerStatePtr& state) override;
    // The profile manager never ends its stream: both throw.
    void OnError(const std::exception_ptr& error) override;
    void OnCompleted() override;
    // The store keeps the last state. The manager holds the storer among its
    // observers until then.
    void Dispose() override;

protected:
    const std::shared_ptr<HLDN::Core::IStateable<ProfileManagerStatePtr>> stateable;
    const std::shared_ptr<Platform::Rx::IObservable<ProfileManagerStatePtr>> observable;
    const std::shared_ptr<HLDN::Persistence::IFullDataStorage> storage;
    const Settings settings;
    std::shared_ptr<Platform::Rx::IDisposable> subscription;
};

} // namespace Quillet::Profiles::Storage
