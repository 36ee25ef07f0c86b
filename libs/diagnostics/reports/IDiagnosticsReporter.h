/*
 * An abstract interface whose one operation returns an awaitable task and takes a cancellation
 * token and a progress sink.
 */
#pragma once
// Sends a diagnostics report with the user's message.

#include "platform/async/CancellationToken.h"
#include "platform/async/Progress.h"
#include "platform/async/Task.h"

#include <memory>
#include <string>

namespace Mirabon::Diagnostics::Reports {

class IDiagnosticsReporter {
public:
    // Virtual, so deleting through an interface pointer runs the implementer's destructor.
    virtual ~IDiagnosticsReporter() = default;
    virtual Platform::Async::Task<> Report(std::string message, Platform::Async::CancellationToken cancellationToken,
                                           std::shared_ptr<Platform::Async::IProgress<float>> progress) = 0;
};

} // namespace Mirabon::Diagnostics::Reports
