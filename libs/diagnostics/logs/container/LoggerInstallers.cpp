/*
 * Wires a file appender and a log hook into a dependency container, or leaves both alone where an
 * outer container already supplies them. The file installer binds its appender first and then
 * installs the hook's installer, which resolves the hook on the spot. The hook collects the
 * appenders while it is being made, so an appender has to be bound before that moment. A separate
 * installer later calls Initialize on the hook that the container resolves.
 */
#include "libs/diagnostics/logs/container/LoggerInstallers.h"

#include "libs/diagnostics/logs/container/ContainerLoggers.h"

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace Mirabon::Diagnostics::Logs::Container {

namespace {

// Registration runs before the lookup, so the names are there even on the first call. A type
// without an entry gives the placeholder text.
template <class T>
std::string FullTypeName(const T& object)
{
    RegisterLoggerTypes();
    const auto* info = Platform::Core::TypeRegistry::OfObject(object);
    return info != nullptr ? info->FullName() : std::string("(unregistered type)");
}

} // namespace

void RegisterLoggerTypes()
{
    using Platform::Core::TypeRegistry;
    // The static's initialiser runs once, also when several threads arrive together, so repeated
    // calls register nothing twice.
    static const bool registered = [] {
        TypeRegistry::RegisterAbstract<Logs::FileLogger>("Mirabon.Diagnostics.Logs.FileLogger");
        TypeRegistry::RegisterAbstract<FileLogger, Logs::FileLogger>("Mirabon.Diagnostics.Logs.Zenject.FileLogger");
        TypeRegistry::RegisterAbstract<Logs::ApplicationLogger>("Mirabon.Diagnostics.Logs.ApplicationLogger");
        TypeRegistry::RegisterAbstract<ApplicationLogger, Logs::ApplicationLogger>(
            "Mirabon.Diagnostics.Logs.Zenject.ApplicationLogger");
        return true;
    }();
    (void)registered;
}

void FileLoggerInstaller::InstallBindings()
{
    if (const auto outer = Container().TryResolve<Logs::FileLogger>()) {
        Platform::Core::Log("Using outer fileLogger " + FullTypeName(*outer));
        return;
    }
    // A local copy lets the factory own its settings instead of capturing this installer, so it
    // does not depend on how long the installer lives.
    const Logs::FileLogger::Settings fileSettings = settings;
    Container()
        .BindInterfacesAndSelfTo<FileLogger>()
        .FromMethod([fileSettings](Platform::Di::DiContainer&) { return std::make_shared<FileLogger>(fileSettings); })
        .AsSingle();
    // Has to follow the appender's binding, because the hook asks for its appenders during this
    // call.
    Container().Install<ApplicationLoggerInstaller>(
        Logs::ApplicationLogger::Settings{.defer = true, .deferExtraFrame = true});
}

void ApplicationLoggerInstaller::InstallBindings()
{
    if (const auto outer = Container().TryResolve<Logs::ApplicationLogger>()) {
        Platform::Core::Log("Using outer applicationLogger " + FullTypeName(*outer));
        return;
    }
    // The settings reach the hook alone, not the rest of the container.
    const Logs::ApplicationLogger::Settings hookSettings = settings;
    Container()
        .BindInterfacesAndSelfTo<ApplicationLogger>()
        .FromMethod([hookSettings](Platform::Di::DiContainer& c) {
            return std::make_shared<ApplicationLogger>(c.ResolveAll<Logs::ILogAppender>(), hookSettings);
        })
        .AsSingle()
        .NonLazy();
    Container().Resolve<ApplicationLogger>();
}

void ApplicationLoggerInitializer::InstallBindings()
{
    Container().Resolve<Logs::ApplicationLogger>()->Initialize();
}

} // namespace Mirabon::Diagnostics::Logs::Container
