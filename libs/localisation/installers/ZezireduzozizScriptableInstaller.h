#pragma once
// The localisation installer as a settings asset: it installs the library with its
// locale settings (those the container already binds, when it binds some), then
// every plug-in asset of its list, in list order.

#include "libs/localisation/locales/LocaleSettings.h"
#include "libs/localisation/plugin/LocalizationPluginScriptableInstaller.h"
#include "platform/di/Installer.h"

#include <memory>
#include <vector>

namespace HLDN::Zezireduzoziz {

class ZezireduzozizScriptableInstaller : public Platform::Di::ScriptableObjectInstaller {
public:
    const std::shared_ptr<LocaleSettings>& Settings() const { return settings; }
    void SetSettings(std::shared_ptr<LocaleSettings> s) { settings = std::move(s); }
    const std::vector<std::shared_ptr<LocalizationPluginScriptableInstaller>>& Plugins() const { return plugins; }
    void SetPlugins(std::vector<std::shared_ptr<LocalizationPluginScriptableInstaller>> list)
    {
        plugins = std::move(list);
    }

    // Takes the container's locale settings, when it binds some, then installs.
    void Install(Platform::Di::DiContainer& container);
    void InstallBindings() override;

private:
    std::shared_ptr<LocaleSettings> settings;
    std::vector<std::shared_ptr<LocalizationPluginScriptableInstaller>> plugins;
};

} // namespace HLDN::Zezireduzoziz
