/*
 * Installs the library from a settings asset, followed by the plug-in assets it lists.
 */
#include "libs/localisation/installers/ZezireduzozizScriptableInstaller.h"

#include "libs/localisation/installers/ZezireduzozizInstaller.h"
#include "platform/di/DiContainer.h"

namespace HLDN::Zezireduzoziz {

void ZezireduzozizScriptableInstaller::Install(Platform::Di::DiContainer& container)
{
    // This has to come before the bindings are installed, since InstallBindings passes settings
    // on.
    if (auto bound = container.TryResolve<LocaleSettings>()) {
        settings = std::move(bound);
    }
    container.Install(*this);
}

void ZezireduzozizScriptableInstaller::InstallBindings()
{
    Platform::Di::DiContainer& container = Container();
    container.Install<ZezireduzozizInstaller>(settings);
    for (const auto& plugin : plugins) {
        // Empty slots in the list are skipped.
        if (plugin) {
            plugin->Install(container);
        }
    }
}

} // namespace HLDN::Zezireduzoziz
