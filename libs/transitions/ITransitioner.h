#pragma once
// Covers the screen (Intro) and uncovers it (Outro); Dispose releases whatever
// the transitioner made.

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/di/IInitializable.h"

namespace Mirabon::Transitions {

class ITransitioner : public Platform::Di::IDisposable {
public:
    virtual Platform::Async::Task<> Intro(Platform::Async::CancellationToken cancellationToken) = 0;
    virtual Platform::Async::Task<> Outro(Platform::Async::CancellationToken cancellationToken) = 0;
};

} // namespace Mirabon::Transitions
