#pragma once
// The current profile's context: its typed store (id "Profile") and the
// progression manager over it. The game starts one default profile.

#include "libs/persistence/files/FileBaseStorageWithId.h"

#include <memory>
#include <string>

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

    // Makes the progression manager over the store, loads it and becomes current.
    ProfileContext(std::shared_ptr<AccountServices::Storage::FileBaseStorageWithId> store,
                   Core::Levels::LevelManager* levelManager);
    ~ProfileContext();
    ProfileContext(const ProfileContext&) = delete;
    ProfileContext& operator=(const ProfileContext&) = delete;

    // The profile store kept in "data/Profile.json" of the data folder.
    static std::shared_ptr<AccountServices::Storage::FileBaseStorageWithId> MakeDefaultStore();

    static ProfileContext* Current() { return s_Current; }

    const std::shared_ptr<AccountServices::Storage::FileBaseStorageWithId> profileStore;
    std::unique_ptr<Core::Progression::ProgressionStatusManager> progressionStatusManager;
    // The profile's badge book, set by the composition; a board in Play or Porte
    // mode takes it.
    std::shared_ptr<Core::Levels::Redoriz> redoriz;

private:
    static inline ProfileContext* s_Current = nullptr;
};

} // namespace Mirabon::Zovudedu::Scenes
