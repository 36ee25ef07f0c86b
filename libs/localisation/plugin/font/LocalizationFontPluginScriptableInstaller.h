#pragma once
// The font plug-in as a settings asset: installs LocalizationFontInstaller.

#include "libs/localisation/plugin/LocalizationPluginScriptableInstaller.h"
#include "libs/localisation/plugin/font/LocalizationFontInstaller.h"
#include "platform/di/DiContainer.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationFontPluginScriptableInstaller : public LocalizationPluginScriptableInstallerT<FontKind> {
public:
    void InstallBindings() override { Container().Install<LocalizationFontInstaller>(); }
};

} // namespace HLDN::Zezireduzoziz::Plugin
