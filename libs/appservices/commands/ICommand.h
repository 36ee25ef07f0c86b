#pragma once
// A configured asynchronous action that a host layer runs without knowing what
// it does.

#include "platform/async/CancellationToken.h"
#include "platform/async/Progress.h"
#include "platform/async/Task.h"

#include <memory>

namespace Mirabon::Commands {

class ICommand {
public:
    virtual ~ICommand() = default;
    // Progress goes to the sink in fractions from 0 to 1; the sink may be none.
    virtual Platform::Async::Task<> Execute(Platform::Async::CancellationToken cancellationToken,
                                            std::shared_ptr<Platform::Async::IProgress<float>> progress) = 0;
};

} // namespace Mirabon::Commands
