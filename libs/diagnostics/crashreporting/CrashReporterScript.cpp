/*
 * Refuses to run: starting the component logs an error naming its app id and the build's product
 * id, then throws. The version query is independent of this and passes on the build environment's
 * answer.
 */
#include "libs/diagnostics/crashreporting/CrashReporterScript.h"

#include "libs/appservices/buildenv/BuildEnv.h"

#include "platform/core/Log.h"

namespace HLDN::CrashReporting {

std::optional<std::string> CrashReporterScript::GetVersion() const
{
    return HLDN::Core::BuildEnv::instance().GetFullVersionNumber();
}

void CrashReporterScript::Start()
{
    // A missing product id leaves the quotes in the message empty.
    const std::string productId = HLDN::Core::BuildEnv::instance().GetBuildProductId().value_or("");
    Platform::Core::LogError("CrashReporterScript is obsolete: configure the engine's own performance reporting "
                             "instead, with the project id '" +
                             appID + "' and the project name '" + productId + "'.");
    throw NotSupportedException("The CrashReporterScript is no longer supported");
}

} // namespace HLDN::CrashReporting
