#pragma once
// The context of the profile that plays: its typed store, the progression manager
// over it and its badge book. Made by the profile's container, the first context
// registers the store with the data-storage manager under the profile's id
// (loading the profile's file) and stays the registered one until Dispose; a
// second one made meanwhile stays inert and touches no store.

#include "libs/persistence/files/FileBaseStorageWithId.h"

#include <memory>
#include <string>

namespace Mirabon::AccountServices::Storage {
class DataStorageManager;
}

namespace Quillet::Profiles {
class IProfile;
}

namespace Mirabon::Zovudedu::Core::Levels {
class LevelManager;
class Redoriz;
}

namespace Mirabon::Zovudedu::Core::Progression {
class ProgressionStatusManager;
}

namespace Mirabon::Zovudedu::Scenes {

class ProfileContext {
public:
    static constexpr const char* StoreId = "Profile";

    // A context over a store that its caller registers: makes the progression
    // manager over the store, loads it and becomes current.
    ProfileContext(std::shared_ptr<AccountServices::Storage::FileBaseStorageWithId> store,
                   Core::Levels::LevelManager* levelManager);
    // The context of the profile's container (ProfileContextInstaller).
    ProfileContext(std::shared_ptr<Quillet::Profiles::IProfile> profile,
                   std::shared_ptr<AccountServices::Storage::DataStorageManager> dataStorageManager,
                   std::shared_ptr<AccountServices::Storage::FileBaseStorageWithId> store,
                   std::shared_ptr<Core::Progression::ProgressionStatusManager> progressionStatusManager,
                   std::shared_ptr<Core::Levels::Redoriz> redoriz);
    ~ProfileContext();
    ProfileContext(const ProfileContext&) = delete;
    ProfileContext& operator=(const ProfileContext&) = delete;

    // A store on data/Profile.json of the data folder, for tests that play without a profile.
    static std::shared_ptr<AccountServices::Storage::FileBaseStorageWithId> MakeDefaultStore();

    static ProfileContext* Current() { return s_Current; }
    static ProfileContext* Instance() { return s_Current; }
    // The badge book of the registered context; none without one.
    static Core::Levels::Redoriz* CurrentRedoriz();

    // Ends the profile's play: the store leaves the manager (written first when
    // changed), the context is no longer registered and the progression manager
    // ends. Nothing for an inert context, or a second time.
    void Dispose();

    const std::shared_ptr<Quillet::Profiles::IProfile>& Profile() const { return profile; }
    bool IsDuplicate() const { return isDuplicate; }

    const std::shared_ptr<AccountServices::Storage::FileBaseStorageWithId> profileStore;
    std::shared_ptr<Core::Progression::ProgressionStatusManager> progressionStatusManager;
    // The profile's badge book, made with its progression manager and the game's
    // font manager; a board in Play or Porte mode takes it.
    std::shared_ptr<Core::Levels::Redoriz> redoriz;

private:
    std::shared_ptr<Quillet::Profiles::IProfile> profile;
    std::shared_ptr<AccountServices::Storage::DataStorageManager> dataStorageManager;
    bool isDuplicate = false;
    bool disposed = false;

    static inline ProfileContext* s_Current = nullptr;
};

} // namespace Mirabon::Zovudedu::Scenes
