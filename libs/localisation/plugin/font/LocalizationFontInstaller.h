#pragma once
// Binds the font type manager as one instance under all its interfaces.

#include "libs/localisation/plugin/font/LocalizationFontManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationFontInstaller : public Platform::Di::Installer {
public:
    void InstallBindings() override { Container().BindInterfacesTo<LocalizationFontManager>().AsSingle(); }
};

} // namespace HLDN::Zezireduzoziz::Plugin
