#pragma once
// Binds the outline-font type manager as one instance under all its interfaces.

#include "libs/localisation/plugin/outlinefont/LocalizationOutlineFontManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationOutlineFontInstaller : public Platform::Di::Installer {
public:
    void InstallBindings() override { Container().BindInterfacesTo<LocalizationOutlineFontManager>().AsSingle(); }
};

} // namespace HLDN::Zezireduzoziz::Plugin
