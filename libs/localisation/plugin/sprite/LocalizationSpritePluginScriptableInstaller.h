#pragma once
// The sprite plug-in as a settings asset: installs LocalizationSpriteInstaller.

#include "libs/localisation/plugin/LocalizationPluginScriptableInstaller.h"
#include "libs/localisation/plugin/sprite/LocalizationSpriteInstaller.h"
#include "platform/di/DiContainer.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationSpritePluginScriptableInstaller : public LocalizationPluginScriptableInstallerT<SpriteKind> {
public:
    void InstallBindings() override { Container().Install<LocalizationSpriteInstaller>(); }
};

} // namespace HLDN::Zezireduzoziz::Plugin
