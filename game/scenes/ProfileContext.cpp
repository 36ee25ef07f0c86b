/*
 * Sets up and ends the context of a profile, which the rest of the game reaches through one static
 * pointer. One constructor takes a store that its caller looks after, the other has the
 * data-storage manager load the store, and the destructor tells the two apart by whether that
 * manager is present. In both, the progression manager is initialized only once the store is in
 * place.
 */
#include "game/scenes/ProfileContext.h"

#include "game/foundation/drawing/FontManager.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/levels/badges/Redoriz.h"

#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"
#include "libs/persistence/storage/DataStorageManager.h"
#include "platform/core/Log.h"
#include "platform/io/DataFolder.h"
#include "profiles/profiles/IProfile.h"

namespace Mirabon::Zovudedu::Scenes {

ProfileContext::ProfileContext(std::shared_ptr<AccountServices::Storage::FileBaseStorageWithId> store,
                               Core::Levels::LevelManager* levelManager)
    : profileStore(std::move(store))
{
    Core::Progression::RegisterProgressionTypes();
    progressionStatusManager =
        std::make_shared<Core::Progression::ProgressionStatusManager>(profileStore, levelManager);
    progressionStatusManager->Initialize();
    redoriz =
        std::make_shared<Core::Levels::Redoriz>(progressionStatusManager.get(), Utilities::FontManager::Instance());
    // Set last, so that Current() gives this context only when its manager and badge book exist.
    s_Current = this;
}

ProfileContext::ProfileContext(std::shared_ptr<Quillet::Profiles::IProfile> profile_,
                               std::shared_ptr<AccountServices::Storage::DataStorageManager> dataStorageManager_,
                               std::shared_ptr<AccountServices::Storage::FileBaseStorageWithId> store,
                               std::shared_ptr<Core::Progression::ProgressionStatusManager> progressionStatusManager_,
                               std::shared_ptr<Core::Levels::Redoriz> redoriz_)
    : profileStore(std::move(store)), progressionStatusManager(std::move(progressionStatusManager_)),
      redoriz(std::move(redoriz_)), profile(std::move(profile_)), dataStorageManager(std::move(dataStorageManager_))
{
    // The members are already moved in, so an inert context still shares ownership of the store
    // and the managers, but it neither initializes nor ends them.
    if (s_Current != nullptr) {
        isDuplicate = true;
        Platform::Core::LogWarning("ProfileContext: a profile context is registered already; this one stays inert");
        return;
    }
    s_Current = this;
    // The file is read before the progression manager takes its record from the store.
    dataStorageManager->InitializeAndAdd(profileStore, profile->Id());
    progressionStatusManager->Initialize();
}

ProfileContext::~ProfileContext()
{
    // A context over its caller's store has no data-storage manager, so it skips Dispose() and
    // leaves the store alone. It clears the static pointer only while that still points here, as a
    // later context may have taken its place.
    if (dataStorageManager || isDuplicate) {
        Dispose();
        return;
    }
    progressionStatusManager->Dispose();
    if (s_Current == this) {
        s_Current = nullptr;
    }
}

void ProfileContext::Dispose()
{
    if (isDuplicate || disposed || s_Current != this) {
        return;
    }
    disposed = true;
    if (dataStorageManager) {
        dataStorageManager->Remove(*profileStore);
    }
    // Cleared before the progression manager ends, so that code run by that ending finds no
    // current context.
    s_Current = nullptr;
    progressionStatusManager->Dispose();
}

Core::Levels::Redoriz* ProfileContext::CurrentRedoriz()
{
    return s_Current != nullptr ? s_Current->redoriz.get() : nullptr;
}

std::shared_ptr<AccountServices::Storage::FileBaseStorageWithId> ProfileContext::MakeDefaultStore()
{
    return std::make_shared<AccountServices::Storage::FileBaseStorageWithId>(
        StoreId, std::make_shared<HLDN::Persistence::ObjectFileStorer>(
                     std::make_shared<HLDN::Persistence::JsonUtilitySerializor>(),
                     Platform::Io::DataFolder::Join("data/Profile.json")));
}

} // namespace Mirabon::Zovudedu::Scenes
