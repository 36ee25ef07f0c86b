#pragma once
// The base of the plug-ins that are components of a scene object: the object's
// localisation installer installs every plug-in component it carries.

#include "libs/localisation/TypeNames.h"
#include "libs/localisation/plugin/ILocalizationPlugin.h"
#include "libs/localisation/plugin/LocalizationPluginInstall.h"
#include "platform/di/Installer.h"
#include "platform/engine/Component.h"

namespace HLDN::Zezireduzoziz::Plugin {

template <class T>
class LocalizationPluginMonoInstaller : public Platform::Engine::Component,
                                        public Platform::Di::IInstaller,
                                        public ILocalizationPlugin {
public:
    void Install(Platform::Di::DiContainer& container) override
    {
        InstallLocalizationPlugin<T>(container, *this, ShortTypeName(*this));
    }
};

} // namespace HLDN::Zezireduzoziz::Plugin
