#pragma once
// The localisation installer as a component of a scene object: it installs the
// library with its locale settings (those the container already binds, when it binds
// some), then every plug-in component of its own object, in component order.

#include "libs/localisation/locales/LocaleSettings.h"
#include "platform/di/Installer.h"
#include "platform/engine/Component.h"

#include <memory>

namespace HLDN::Zezireduzoziz {

class ZezireduzozizMonoInstaller : public Platform::Engine::Component, public Platform::Di::IInstaller {
public:
    const std::shared_ptr<LocaleSettings>& LocaleSettingsField() const { return localeSettings; }
    void SetLocaleSettings(std::shared_ptr<LocaleSettings> settings) { localeSettings = std::move(settings); }

    void InstallBindings() override;

private:
    std::shared_ptr<LocaleSettings> localeSettings;
};

} // namespace HLDN::Zezireduzoziz
