#include "libs/scenecontexts/SceneContextSettingsInstaller.h"

#include "platform/di/DiContainer.h"

#include <memory>

namespace HLDN::SceneContexts {

void SceneContextSettingsInstaller::InstallBindings()
{
    // The bound record is the asset's own field; it keeps the asset alive.
    std::shared_ptr<SceneContextLoader::Settings> bound(shared_from_this(), &scenes);
    Container().BindInstance(std::move(bound));
}

} // namespace HLDN::SceneContexts
