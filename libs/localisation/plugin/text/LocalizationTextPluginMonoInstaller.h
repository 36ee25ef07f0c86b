#pragma once
// The text plug-in as a scene object's component: installs LocalizationTextInstaller.

#include "libs/localisation/plugin/LocalizationPluginMonoInstaller.h"
#include "libs/localisation/plugin/text/LocalizationTextInstaller.h"
#include "platform/di/DiContainer.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationTextPluginMonoInstaller : public LocalizationPluginMonoInstaller<TextKind> {
public:
    void InstallBindings() override { Container().Install<LocalizationTextInstaller>(); }
};

} // namespace HLDN::Zezireduzoziz::Plugin
