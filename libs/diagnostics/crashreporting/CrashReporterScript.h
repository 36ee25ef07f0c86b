#pragma once
// The retired crash-reporter component: it only tells developers where crash
// reporting is configured now, and then fails.

#include "platform/engine/Component.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace HLDN::CrashReporting {

class NotSupportedException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CrashReporterScript : public Platform::Engine::Component {
public:
    std::string appID;

    std::optional<std::string> GetVersion() const;
    void Start() override;
};

} // namespace HLDN::CrashReporting
