#pragma once
// A transitioner that is a scene component.

#include "libs/transitions/ITransitioner.h"
#include "platform/engine/Component.h"

namespace Mirabon::Transitions {

class MonoTransitioner : public Platform::Engine::Component, public ITransitioner {
public:
    Platform::Async::Task<> Intro(Platform::Async::CancellationToken cancellationToken) override = 0;
    Platform::Async::Task<> Outro(Platform::Async::CancellationToken cancellationToken) override = 0;
    void Dispose() override = 0;

    // Start the intro or the outro without a token, and do not wait for it.
    void IntroTest();
    void OutroTest();
};

} // namespace Mirabon::Transitions
