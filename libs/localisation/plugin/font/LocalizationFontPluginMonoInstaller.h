#pragma once
// The font plug-in as a scene object's component: installs LocalizationFontInstaller.

#include "libs/localisation/plugin/LocalizationPluginMonoInstaller.h"
#include "libs/localisation/plugin/font/LocalizationFontInstaller.h"
#include "platform/di/DiContainer.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationFontPluginMonoInstaller : public LocalizationPluginMonoInstaller<FontKind> {
public:
    void InstallBindings() override { Container().Install<LocalizationFontInstaller>(); }
};

} // namespace HLDN::Zezireduzoziz::Plugin
