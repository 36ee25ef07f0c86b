#pragma once
// Installers of the log hook and the file appender. Each binds nothing when an
// outer container already has one (and says so in the log), so that a child
// container reuses the hook of its parent.

#include "libs/diagnostics/logs/ApplicationLogger.h"
#include "libs/diagnostics/logs/FileLogger.h"

#include "platform/di/Installer.h"

namespace Mirabon::Diagnostics::Logs::Container {

// Binds a file appender with the settings, then the hook (deferring) with it.
class FileLoggerInstaller : public Platform::Di::Installer {
public:
    explicit FileLoggerInstaller(Logs::FileLogger::Settings settings) : settings(std::move(settings)) {}
    void InstallBindings() override;

private:
    Logs::FileLogger::Settings settings;
};

// Binds the hook as a single, eagerly made instance under all its interfaces and
// makes it at once, so that it listens while installation goes on; the bound
// appenders become its appenders.
class ApplicationLoggerInstaller : public Platform::Di::Installer {
public:
    explicit ApplicationLoggerInstaller(Logs::ApplicationLogger::Settings settings) : settings(settings) {}
    void InstallBindings() override;

private:
    Logs::ApplicationLogger::Settings settings;
};

// Starts the replay of the bound hook when installed.
class ApplicationLoggerInitializer : public Platform::Di::Installer {
public:
    void InstallBindings() override;
};

} // namespace Mirabon::Diagnostics::Logs::Container
