#pragma once
// Binds the audio-clip type manager as one instance under all its interfaces.

#include "libs/localisation/plugin/audioclip/LocalizationAudioClipManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationAudioClipInstaller : public Platform::Di::Installer {
public:
    void InstallBindings() override { Container().BindInterfacesTo<LocalizationAudioClipManager>().AsSingle(); }
};

} // namespace HLDN::Zezireduzoziz::Plugin
