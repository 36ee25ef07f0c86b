#include "game/composition/ProfileContextInstaller.h"

#include "game/composition/StorageUtility.h"

#include "game/foundation/drawing/FontManager.h"
#include "game/levels/banks/LevelManager.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/levels/badges/Redoriz.h"
#include "game/scenes/ProfileContext.h"
#include "game/scenes/worldmap/ScWorldMap.h"

#include "libs/persistence/files/FileBaseStorageWithId.h"
#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/storage/DataStorageManager.h"

#include "platform/di/DiContainer.h"
#include "profiles/profiles/IProfile.h"

namespace Mirabon::Zovudedu::App {

using AccountServices::Storage::FileBaseStorageWithId;

void ProfileContextInstaller::InstallBindings()
{
    Platform::Di::DiContainer& container = Container();
    const auto profile = container.Resolve<Quillet::Profiles::IProfile>();
    const auto serializer = container.Resolve<HLDN::Persistence::ISerializor<std::string>>();
    Core::Progression::RegisterProgressionTypes();
    auto store = std::make_shared<FileBaseStorageWithId>(
        profile->Id(), std::make_shared<HLDN::Persistence::ObjectFileStorer>(
                           serializer, Storage::StorageUtility::GetProfileSavePath(profile->Id())));
    // The profile's store is the IFullDataStorage of this container; the app
    // container's stays the settings store.
    container.Bind<FileBaseStorageWithId, HLDN::Persistence::IFullDataStorage>().FromInstance(store);
    container.Bind<Core::Progression::ProgressionStatusManager>()
        .FromMethod([store](Platform::Di::DiContainer& from) {
            return std::make_shared<Core::Progression::ProgressionStatusManager>(
                store, from.TryResolve<Core::Levels::LevelManager>().get());
        })
        .AsSingle();
    container.Bind<Core::Levels::Redoriz>()
        .FromMethod([](Platform::Di::DiContainer& from) {
            return std::make_shared<Core::Levels::Redoriz>(
                from.Resolve<Core::Progression::ProgressionStatusManager>().get(), Utilities::FontManager::Instance());
        })
        .AsSingle();
}

void ProfilePlay::End()
{
    if (context) {
        context->Dispose();
        context.reset();
    }
    if (container) {
        container->Dispose();
        container.reset();
    }
}

ProfilePlay StartProfileContext(const std::shared_ptr<Platform::Di::DiContainer>& app,
                                std::shared_ptr<Quillet::Profiles::IProfile> profile)
{
    return StartProfileContext(app, [&profile](Platform::Di::DiContainer& container) {
        container.Bind<Quillet::Profiles::IProfile>().FromInstance(std::move(profile));
    });
}

ProfilePlay StartProfileContext(const std::shared_ptr<Platform::Di::DiContainer>& app,
                                const std::function<void(Platform::Di::DiContainer&)>& bindProfile)
{
    ProfilePlay play;
    play.container =
        std::make_shared<Platform::Di::DiContainer>(std::vector<std::shared_ptr<Platform::Di::DiContainer>>{app});
    bindProfile(*play.container);
    play.container->Install<ProfileContextInstaller>();
    play.container->Initialize();
    if (Scenes::ProfileContext::Instance() != nullptr) {
        // A second profile scene: its context stays inert and nothing of its
        // container is made, so no store or file is touched.
        play.context = std::make_shared<Scenes::ProfileContext>(play.container->Resolve<Quillet::Profiles::IProfile>(),
                                                                nullptr, nullptr, nullptr, nullptr);
        return play;
    }
    // The play scene keeps the icon states it finds: those of the play that
    // ended, another profile's or a progress since reset, must not reach this one.
    Scenes::ScWorldMap::ForgetLevelStates();
    play.context = std::make_shared<Scenes::ProfileContext>(
        play.container->Resolve<Quillet::Profiles::IProfile>(),
        play.container->Resolve<AccountServices::Storage::DataStorageManager>(),
        play.container->Resolve<FileBaseStorageWithId>(),
        play.container->Resolve<Core::Progression::ProgressionStatusManager>(), nullptr);
    // The badge book reads the progress, which the context has just loaded.
    play.context->redoriz = play.container->Resolve<Core::Levels::Redoriz>();
    return play;
}

} // namespace Mirabon::Zovudedu::App
