#pragma once
// Runs slow work between a transitioner's intro and outro, one covering at a time.

#include "libs/transitions/ITransitioner.h"

#include <functional>
#include <memory>

namespace Mirabon::Transitions {

class ITransitionerManager {
public:
    enum class TransitionState { NONE = 0, INTRO = 1, TASK = 2, OUTRO = 3 };
    // The slow work, called with the caller's token.
    using TransitionTask = std::function<Platform::Async::Task<>(Platform::Async::CancellationToken)>;

    virtual ~ITransitionerManager() = default;
    virtual TransitionState State() const = 0;
    virtual Platform::Async::Task<> Transition(TransitionTask task,
                                               Platform::Async::CancellationToken cancellationToken = {},
                                               bool intro = true, bool outro = true) = 0;
    virtual Platform::Async::Task<> Transition(std::shared_ptr<ITransitioner> transitioner, TransitionTask task,
                                               Platform::Async::CancellationToken cancellationToken = {},
                                               bool intro = true, bool outro = true) = 0;
};

} // namespace Mirabon::Transitions
