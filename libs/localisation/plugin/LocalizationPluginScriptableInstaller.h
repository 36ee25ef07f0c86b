#pragma once
// The base of the plug-ins that are settings assets, listed by the localisation
// library's settings-asset installer; LocalizationPluginScriptableInstallerT<T> is
// the base of the plug-ins of one kind.

#include "libs/localisation/TypeNames.h"
#include "libs/localisation/plugin/ILocalizationPlugin.h"
#include "libs/localisation/plugin/LocalizationPluginInstall.h"
#include "platform/di/Installer.h"

namespace HLDN::Zezireduzoziz {

class LocalizationPluginScriptableInstaller : public Platform::Di::ScriptableObjectInstaller,
                                              public Plugin::ILocalizationPlugin {};

} // namespace HLDN::Zezireduzoziz

namespace HLDN::Zezireduzoziz::Plugin {

template <class T>
class LocalizationPluginScriptableInstallerT : public LocalizationPluginScriptableInstaller {
public:
    void Install(Platform::Di::DiContainer& container) override
    {
        InstallLocalizationPlugin<T>(container, *this, name().empty() ? ShortTypeName(*this) : name());
    }
};

} // namespace HLDN::Zezireduzoziz::Plugin
