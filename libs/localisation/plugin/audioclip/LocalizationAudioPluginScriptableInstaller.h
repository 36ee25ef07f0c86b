#pragma once
// The audio-clip plug-in as a settings asset: installs LocalizationAudioClipInstaller.

#include "libs/localisation/plugin/LocalizationPluginScriptableInstaller.h"
#include "libs/localisation/plugin/audioclip/LocalizationAudioClipInstaller.h"
#include "platform/di/DiContainer.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationAudioPluginScriptableInstaller : public LocalizationPluginScriptableInstallerT<AudioClipKind> {
public:
    void InstallBindings() override { Container().Install<LocalizationAudioClipInstaller>(); }
};

} // namespace HLDN::Zezireduzoziz::Plugin
