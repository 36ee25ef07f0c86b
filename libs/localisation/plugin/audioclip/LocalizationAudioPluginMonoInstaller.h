#pragma once
// The audio-clip plug-in as a scene object's component: installs LocalizationAudioClipInstaller.

#include "libs/localisation/plugin/LocalizationPluginMonoInstaller.h"
#include "libs/localisation/plugin/audioclip/LocalizationAudioClipInstaller.h"
#include "platform/di/DiContainer.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationAudioPluginMonoInstaller : public LocalizationPluginMonoInstaller<AudioClipKind> {
public:
    void InstallBindings() override { Container().Install<LocalizationAudioClipInstaller>(); }
};

} // namespace HLDN::Zezireduzoziz::Plugin
