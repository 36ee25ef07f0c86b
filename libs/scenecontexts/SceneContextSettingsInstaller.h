#pragma once
// An installer asset that binds its scene settings as an instance, so that the
// scene-context loaders made in the container receive them.

#include "libs/scenecontexts/SceneContextLoader.h"
#include "platform/di/Installer.h"

namespace HLDN::SceneContexts {

class SceneContextSettingsInstaller : public Platform::Di::ScriptableObjectInstaller {
public:
    SceneContextLoader::Settings scenes;

    void InstallBindings() override;
};

} // namespace HLDN::SceneContexts
