/*
 * Binds a factory that makes progress state managers for profile sessions and checks at once that
 * the binding is there. The factory keeps the container and resolves the storage manager and the
 * serializer when a state manager is asked for, so both may be bound after this installer has run.
 */
#include "game/composition/ProfileStateManagerInstaller.h"

#include "game/composition/StorageUtility.h"
#include "game/scenes/ProfileStateManager.h"

#include "libs/persistence/ISerializor.h"
#include "libs/persistence/storage/IDataStorageManager.h"
#include "platform/di/DiContainer.h"

#include <stdexcept>

namespace Mirabon::Zovudedu::App::Services::MirabonAccount {

namespace {

class Factory final : public ProfileStateManagerFactory {
public:
    explicit Factory(Platform::Di::DiContainer& container) : container(&container) {}

    std::shared_ptr<Quillet::Profiles::Synchronization::State::IProfileStateManager>
    Create(const std::shared_ptr<Quillet::Profiles::Session::IProfileSession>& session) override
    {
        // The save path is passed as a function of the profile's id, so one factory serves
        // sessions of different profiles.
        return std::make_shared<Scenes::ProfileStateManager>(
            session, container->Resolve<AccountServices::Storage::IDataStorageManager>(),
            container->Resolve<HLDN::Persistence::ISerializor<std::string>>(),
            [](const std::string& id) { return Storage::StorageUtility::GetProfileSavePath(id); });
    }

private:
    // The container that binds the factory outlives it.
    Platform::Di::DiContainer* container;
};

} // namespace

void ProfileStateManagerInstaller::InstallBindings()
{
    Platform::Di::DiContainer& container = Container();
    container.Bind<ProfileStateManagerFactory>().FromInstance(std::make_shared<Factory>(container));
    // Reports a lost binding at install time instead of at the first use of the factory.
    if (!container.HasBinding<ProfileStateManagerFactory>()) {
        throw std::logic_error("ProfileStateManagerInstaller: the state manager factory is not bound");
    }
}

} // namespace Mirabon::Zovudedu::App::Services::MirabonAccount
