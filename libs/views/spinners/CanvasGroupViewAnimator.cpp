/*
 * Fades the object's canvas group with a coroutine that it starts on itself. Initialize sets the
 * final look at once, while SetVisibleAnimation starts Fade and ends in the same step.
 */
#include "libs/views/spinners/CanvasGroupViewAnimator.h"

#include "libs/views/MissingReference.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Views::Spinners {

using hldn::ViewSystem::LogMissingReference;
using Platform::Engine::Routine;
using Platform::Ui::Canvas;
using Platform::Ui::CanvasGroup;

void CanvasGroupViewAnimator::Initialize(bool visible)
{
    const auto group = GetComponent<CanvasGroup>();
    if (!group) {
        LogMissingReference(*this, "CanvasGroupViewAnimator", "canvas group");
        return;
    }
    group->SetAlpha(visible ? 1.0f : 0.0f);
    if (const auto canvas = GetComponent<Canvas>()) {
        canvas->SetEnabled(visible);
    }
}

Routine CanvasGroupViewAnimator::SetVisibleAnimation(bool visible)
{
    // The old fade is stopped first, as two running fades would both write the alpha.
    if (m_AnimationRoutine) {
        StopCoroutine(m_AnimationRoutine);
    }
    m_AnimationRoutine = StartCoroutine(Fade(visible));
    co_return;
}

Routine CanvasGroupViewAnimator::Fade(bool visible)
{
    const auto group = GetComponent<CanvasGroup>();
    if (!group) {
        LogMissingReference(*this, "CanvasGroupViewAnimator", "canvas group");
        co_return;
    }
    if (!animationCurve) {
        LogMissingReference(*this, "CanvasGroupViewAnimator", "animationCurve");
        co_return;
    }
    const auto canvas = GetComponent<Canvas>();
    const float from = group->alpha();
    const float to = visible ? 1.0f : 0.0f;
    // From alpha 0.5 to 1 with a duration of 0.4 s this gives 0.2 s.
    const float fadeTime = std::fabs(to - from) * duration;
    if (visible && canvas) {
        canvas->SetEnabled(true);
    }
    if (fadeTime <= 0.0f) {
        // Nothing to fade over (already there, or no duration): the target at once.
        group->SetAlpha(to);
    }
    float elapsed = 0.0f;
    for (;;) {
        // With a fade time of 0 this ends the routine before the division below.
        if (elapsed >= fadeTime) {
            if (!visible && canvas) {
                canvas->SetEnabled(false);
            }
            co_return;
        }
        // The clamp makes the last step land exactly on fadeTime, so the curve is read at 1 there.
        elapsed = std::clamp(elapsed + Platform::Core::Time::deltaTime(), 0.0f, fadeTime);
        // A curve that overshoots cannot push the alpha beyond its start or target.
        const float e = std::clamp(animationCurve->Evaluate(elapsed / fadeTime), 0.0f, 1.0f);
        group->SetAlpha(from + (to - from) * e);
        co_yield nullptr;
    }
}

} // namespace Mirabon::Views::Spinners
