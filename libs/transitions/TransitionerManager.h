#pragma once
// The transitioner manager: the first caller's transitioner covers the screen,
// the task runs, the transitioner uncovers it and is disposed, however the
// transition ends. A caller that comes during another's intro or task has its
// task run at once under that covering; one that comes during the outro waits
// for the end and then plays a whole transition of its own. The manager must
// outlive the transitions it runs.

#include "libs/transitions/ITransitionerManager.h"
#include "platform/di/DiContainer.h"

#include <functional>
#include <memory>

namespace Mirabon::Transitions {

class TransitionerManager : public ITransitionerManager {
public:
    // Makes a new transitioner on each call.
    using TransitionerFactory = std::function<std::shared_ptr<ITransitioner>()>;
    using Interfaces = Platform::Di::Interfaces<ITransitionerManager>;

    explicit TransitionerManager(TransitionerFactory transitionerFactory);

    TransitionState State() const override { return state; }
    Platform::Async::Task<> Transition(TransitionTask task, Platform::Async::CancellationToken cancellationToken = {},
                                       bool intro = true, bool outro = true) override;
    Platform::Async::Task<> Transition(std::shared_ptr<ITransitioner> transitioner, TransitionTask task,
                                       Platform::Async::CancellationToken cancellationToken = {}, bool intro = true,
                                       bool outro = true) override;

    // The transitioner of the running transition, or none.
    const std::shared_ptr<ITransitioner>& Current() const { return current; }

private:
    TransitionerFactory transitionerFactory;
    std::shared_ptr<ITransitioner> current;
    TransitionState state = TransitionState::NONE;
};

} // namespace Mirabon::Transitions
