#pragma once
// Puts the localisation library into a container: the locale settings (unless the
// container already binds some), then the locale manager, the module manager, the
// localisation manager and the localizer manager, each one instance under its class
// and all its interfaces. The container initialises the three initialisable ones.

#include "libs/localisation/locales/LocaleSettings.h"
#include "platform/di/Installer.h"

#include <memory>

namespace HLDN::Zezireduzoziz {

class ZezireduzozizInstaller : public Platform::Di::Installer {
public:
    explicit ZezireduzozizInstaller(std::shared_ptr<LocaleSettings> localeSettings)
        : localeSettings(std::move(localeSettings))
    {
    }
    void InstallBindings() override;

private:
    std::shared_ptr<LocaleSettings> localeSettings;
};

} // namespace HLDN::Zezireduzoziz
