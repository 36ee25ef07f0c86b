#pragma once
// The install step shared by the plug-in installer bases: the container takes the
// installer (which gives it its container) and runs its bindings; then the kind's
// typed type manager must be bound, or the installation fails.

#include "libs/localisation/LocalizationExceptions.h"
#include "libs/localisation/core/ILocalizationTypeManager.h"
#include "libs/localisation/core/LocalizationTypeInfo.h"
#include "platform/di/DiContainer.h"

#include <string>

namespace HLDN::Zezireduzoziz::Plugin {

template <class T>
void InstallLocalizationPlugin(Platform::Di::DiContainer& container, Platform::Di::IInstaller& installer,
                               const std::string& pluginName)
{
    container.Install(installer);
    if (!container.HasBinding<ILocalizationTypeManagerT<T>>()) {
        throw InvalidOperationException("The localization plugin " + pluginName + " bound no " +
                                        LocalizationTypeInfo::Of<T>().ShortName() + " localization type manager");
    }
}

} // namespace HLDN::Zezireduzoziz::Plugin
