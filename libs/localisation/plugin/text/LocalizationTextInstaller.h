#pragma once
// Binds the text type manager as one instance under all its interfaces, then the
// "DotProperties" text parser likewise.

#include "libs/localisation/plugin/text/LocalizationTextManager.h"
#include "libs/localisation/plugin/text/LocalizationTextBundleDotPropertiesParser.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationTextInstaller : public Platform::Di::Installer {
public:
    void InstallBindings() override
    {
        Container().BindInterfacesTo<LocalizationTextManager>().AsSingle();
        // The parser makes external text bundles loadable.
        Container().BindInterfacesTo<LocalizationTextBundleDotPropertiesParser>().AsSingle();
    }
};

} // namespace HLDN::Zezireduzoziz::Plugin
