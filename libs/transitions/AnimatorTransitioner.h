#pragma once
// Covers and uncovers the screen by firing animator triggers and waiting the
// animations' lengths in game time.

#include "libs/transitions/MonoTransitioner.h"

#include <memory>
#include <string>

namespace Platform::Ui {
class Animator;
}

namespace Mirabon::Transitions {

class AnimatorTransitioner : public MonoTransitioner {
public:
    std::shared_ptr<Platform::Ui::Animator> animator;
    std::string introTrigger;
    std::string outroTrigger;
    float introDuration = 0.4f;
    float outroDuration = 0.4f;

    // A missing animator is logged and the step is skipped.
    Platform::Async::Task<> Intro(Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<> Outro(Platform::Async::CancellationToken cancellationToken) override;
    void Dispose() override {}
};

} // namespace Mirabon::Transitions
