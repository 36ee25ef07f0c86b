#pragma once
// The log hook and the file appender as the injection container makes them: each
// also takes part in the container's start-up, where it is initialised (for the
// hook, the replay of the held-back messages starts there).

#include "libs/diagnostics/logs/ApplicationLogger.h"
#include "libs/diagnostics/logs/FileLogger.h"

#include "platform/di/DiContainer.h"
#include "platform/di/IInitializable.h"

namespace Mirabon::Diagnostics::Logs::Container {

// The hook as a start-up participant.
class IApplicationLogger : public virtual Logs::IApplicationLogger, public Platform::Di::IInitializable {};

class FileLogger : public Logs::FileLogger, public Platform::Di::IInitializable {
public:
    using Interfaces = Platform::Di::Interfaces<Logs::FileLogger, Logs::ILogAppender, Platform::Di::IInitializable>;
    using Logs::FileLogger::FileLogger;
    void Initialize() override { Logs::FileLogger::Initialize(); }
};

class ApplicationLogger : public Logs::ApplicationLogger, public IApplicationLogger {
public:
    using Interfaces = Platform::Di::Interfaces<Logs::ApplicationLogger, Logs::IApplicationLogger, IApplicationLogger,
                                                Platform::Di::IInitializable>;
    using Logs::ApplicationLogger::ApplicationLogger;
    void Initialize() override { Logs::ApplicationLogger::Initialize(); }
    void Dispose() override { Logs::ApplicationLogger::Dispose(); }
};

// Registers the classes' full names, for the installers' log lines.
void RegisterLoggerTypes();

} // namespace Mirabon::Diagnostics::Logs::Container
