#pragma once
// Fades a view in and out through the canvas group of its object, from the
// alpha it has now: a fade that starts half-way takes half the time. A canvas on
// the object is switched on when the fade in starts and off when the fade out
// ends. One fade runs at a time; the view counts this handler as finished at
// once while the fade goes on by itself.

#include "libs/views/IViewInitializer.h"
#include "libs/views/ViewHandler.h"
#include "platform/core/AnimationCurve.h"
#include "platform/engine/Routine.h"

#include <memory>
#include <optional>

namespace Mirabon::Views::Spinners {

class CanvasGroupViewAnimator : public hldn::ViewSystem::ViewHandler, public hldn::ViewSystem::IViewInitializer {
public:
    float duration = 0.4f; // seconds of a full fade
    std::optional<Platform::Core::AnimationCurve> animationCurve = Platform::Core::AnimationCurve::Linear(0, 0, 1, 1);

    void Initialize(bool visible) override;
    // One step: replaces the running fade by a fade towards the visibility.
    Platform::Engine::Routine SetVisibleAnimation(bool visible) override;

private:
    Platform::Engine::Routine Fade(bool visible);

    std::shared_ptr<Platform::Engine::Coroutine> m_AnimationRoutine;
};

} // namespace Mirabon::Views::Spinners
