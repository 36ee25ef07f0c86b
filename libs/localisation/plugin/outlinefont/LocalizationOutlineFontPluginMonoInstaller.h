#pragma once
// The outline-font plug-in as a scene object's component: installs LocalizationOutlineFontInstaller.

#include "libs/localisation/plugin/LocalizationPluginMonoInstaller.h"
#include "libs/localisation/plugin/outlinefont/LocalizationOutlineFontInstaller.h"
#include "platform/di/DiContainer.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationOutlineFontPluginMonoInstaller : public LocalizationPluginMonoInstaller<OutlineFontKind> {
public:
    void InstallBindings() override { Container().Install<LocalizationOutlineFontInstaller>(); }
};

} // namespace HLDN::Zezireduzoziz::Plugin
