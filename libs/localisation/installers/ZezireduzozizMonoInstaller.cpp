/*
 * Installs the library from a scene object, then lets the plug-in components beside it add their
 * bindings.
 */
#include "libs/localisation/installers/ZezireduzozizMonoInstaller.h"

#include "libs/localisation/installers/ZezireduzozizInstaller.h"
#include "libs/localisation/plugin/ILocalizationPlugin.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"

namespace HLDN::Zezireduzoziz {

void ZezireduzozizMonoInstaller::InstallBindings()
{
    Platform::Di::DiContainer& container = Container();
    // Taking over the bound settings keeps this component's field in line with the container;
    // otherwise its own value is passed on.
    if (auto bound = container.TryResolve<LocaleSettings>()) {
        localeSettings = std::move(bound);
    }
    container.Install<ZezireduzozizInstaller>(localeSettings);
    if (gameObject() != nullptr) {
        for (const auto& plugin : gameObject()->GetComponents<Plugin::ILocalizationPlugin>()) {
            plugin->Install(container);
        }
    }
}

} // namespace HLDN::Zezireduzoziz
