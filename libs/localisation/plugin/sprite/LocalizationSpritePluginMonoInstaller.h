#pragma once
// The sprite plug-in as a scene object's component: installs LocalizationSpriteInstaller.

#include "libs/localisation/plugin/LocalizationPluginMonoInstaller.h"
#include "libs/localisation/plugin/sprite/LocalizationSpriteInstaller.h"
#include "platform/di/DiContainer.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationSpritePluginMonoInstaller : public LocalizationPluginMonoInstaller<SpriteKind> {
public:
    void InstallBindings() override { Container().Install<LocalizationSpriteInstaller>(); }
};

} // namespace HLDN::Zezireduzoziz::Plugin
