#include "game/scenes/ProfileContext.h"

#include "game/foundation/drawing/FontManager.h"
#include "game/levels/ProgressionStatusManager.h"
#include "game/levels/Redoriz.h"

#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"
#include "platform/io/DataFolder.h"

namespace Mirabon::Zovudedu::Scenes {

ProfileContext::ProfileContext(std::shared_ptr<AccountServices::Storage::FileBaseStorageWithId> store,
                               Core::Levels::LevelManager* levelManager)
    : profileStore(std::move(store))
{
    Core::Progression::RegisterProgressionTypes();
    progressionStatusManager = std::make_unique<Core::Progression::ProgressionStatusManager>(profileStore, levelManager);
    progressionStatusManager->Initialize();
    redoriz = std::make_shared<Core::Levels::Redoriz>(progressionStatusManager.get(), Utilities::FontManager::Instance());
    s_Current = this;
}

ProfileContext::~ProfileContext()
{
    progressionStatusManager->Dispose();
    if (s_Current == this) {
        s_Current = nullptr;
    }
}

std::shared_ptr<AccountServices::Storage::FileBaseStorageWithId> ProfileContext::MakeDefaultStore()
{
    return std::make_shared<AccountServices::Storage::FileBaseStorageWithId>(
        StoreId, std::make_shared<HLDN::Persistence::ObjectFileStorer>(
                     std::make_shared<HLDN::Persistence::JsonUtilitySerializor>(),
                     Platform::Io::DataFolder::Join("data/Profile.json")));
}

} // namespace Mirabon::Zovudedu::Scenes
