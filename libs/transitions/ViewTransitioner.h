#pragma once
// Covers the screen by showing a view and uncovers it by hiding it, waiting the
// given lengths in game time. The waits end, cancelled, when the component is
// destroyed; the caller's token is not used.

#include "libs/transitions/MonoTransitioner.h"
#include "platform/async/CancellationToken.h"

#include <memory>

namespace hldn::ViewSystem {
class View;
}

namespace Mirabon::Transitions {

class ViewTransitioner : public MonoTransitioner {
public:
    std::shared_ptr<hldn::ViewSystem::View> view;
    float introDuration = 0.3f;
    float outroDuration = 0.3f;

    // A missing view is logged and the step is skipped.
    Platform::Async::Task<> Intro(Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<> Outro(Platform::Async::CancellationToken cancellationToken) override;
    void Dispose() override {}

    void OnDestroy() override;

private:
    Platform::Async::Task<> Show(bool visible, float seconds);

    Platform::Async::CancellationTokenSource destroyed;
};

} // namespace Mirabon::Transitions
