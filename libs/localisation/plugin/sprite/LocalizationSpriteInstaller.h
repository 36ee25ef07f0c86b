#pragma once
// Binds the sprite type manager as one instance under all its interfaces.

#include "libs/localisation/plugin/sprite/LocalizationSpriteManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationSpriteInstaller : public Platform::Di::Installer {
public:
    void InstallBindings() override { Container().BindInterfacesTo<LocalizationSpriteManager>().AsSingle(); }
};

} // namespace HLDN::Zezireduzoziz::Plugin
