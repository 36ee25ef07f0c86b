#pragma once
// The text plug-in as a settings asset: installs LocalizationTextInstaller.

#include "libs/localisation/plugin/LocalizationPluginScriptableInstaller.h"
#include "libs/localisation/plugin/text/LocalizationTextInstaller.h"
#include "platform/di/DiContainer.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationTextPluginScriptableInstaller : public LocalizationPluginScriptableInstallerT<TextKind> {
public:
    void InstallBindings() override { Container().Install<LocalizationTextInstaller>(); }
};

} // namespace HLDN::Zezireduzoziz::Plugin
