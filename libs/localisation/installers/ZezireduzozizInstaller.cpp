/*
 * Binds the locale settings and the four managers, as the shared step behind both the scene object
 * installer and the asset installer.
 */
#include "libs/localisation/installers/ZezireduzozizInstaller.h"

#include "libs/localisation/core/LocalizationManager.h"
#include "libs/localisation/core/LocalizationModuleManager.h"
#include "libs/localisation/locales/LocaleManager.h"
#include "libs/localisation/localizers/LocalizerManager.h"
#include "platform/di/DiContainer.h"

namespace HLDN::Zezireduzoziz {

void ZezireduzozizInstaller::InstallBindings()
{
    Platform::Di::DiContainer& container = Container();
    // Settings already bound win, and a null pointer is not bound, so the container can be left
    // without any settings.
    if (!container.HasBinding<LocaleSettings>() && localeSettings) {
        container.BindInstance(localeSettings);
    }
    container.BindInterfacesAndSelfTo<LocaleManager>().AsSingle();
    container.BindInterfacesAndSelfTo<LocalizationModuleManager>().AsSingle();
    container.BindInterfacesAndSelfTo<LocalizationManager>().AsSingle();
    container.BindInterfacesAndSelfTo<LocalizerManager>().AsSingle();
}

} // namespace HLDN::Zezireduzoziz
