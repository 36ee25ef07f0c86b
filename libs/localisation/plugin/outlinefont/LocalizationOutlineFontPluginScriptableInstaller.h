#pragma once
// The outline-font plug-in as a settings asset: installs LocalizationOutlineFontInstaller.

#include "libs/localisation/plugin/LocalizationPluginScriptableInstaller.h"
#include "libs/localisation/plugin/outlinefont/LocalizationOutlineFontInstaller.h"
#include "platform/di/DiContainer.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationOutlineFontPluginScriptableInstaller
    : public LocalizationPluginScriptableInstallerT<OutlineFontKind> {
public:
    void InstallBindings() override { Container().Install<LocalizationOutlineFontInstaller>(); }
};

} // namespace HLDN::Zezireduzoziz::Plugin
