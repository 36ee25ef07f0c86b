/*
 * Builds interpolation actions that hand their current value to a setter each time their update
 * callback fires. The tween owns the callback, and through it the setter with whatever that has
 * captured. The setter must not be empty, as calling an empty std::function throws.
 */
#pragma once
// Tweens that write their value somewhere at every step: the effects build their
// sequences from these.

#include "game/foundation/actions/ActionInterpolate.h"
#include "game/foundation/actions/ActionInterpolateVec.h"

#include <functional>
#include <memory>
#include <utility>

namespace Mirabon::Zovudedu::Actions {

inline std::shared_ptr<ActionInterpolate> MakeTween(Utilities::InterpolationUtility::Equations equation, float from,
                                                    float to, float duration, std::function<void(float)> set)
{
    auto tween = std::make_shared<ActionInterpolate>(equation, from, to, duration);
    // A weak pointer avoids a cycle: the callback is stored in the tween, so a shared one would
    // keep the tween alive for good.
    std::weak_ptr<ActionInterpolate> self = tween;
    tween->updateValueCallback.Add([self, set = std::move(set)] {
        if (const auto t = self.lock()) {
            set(t->GetValue());
        }
    });
    return tween;
}

inline std::shared_ptr<ActionInterpolateVec> MakeTweenVec(Utilities::InterpolationUtility::Equations equation,
                                                          Platform::Core::Vector2 from, Platform::Core::Vector2 to,
                                                          float duration,
                                                          std::function<void(Platform::Core::Vector2)> set)
{
    auto tween = std::make_shared<ActionInterpolateVec>(equation, from, to, duration);
    // Weak for the same reason as in MakeTween.
    std::weak_ptr<ActionInterpolateVec> self = tween;
    tween->m_UpdateValue.Add([self, set = std::move(set)] {
        if (const auto t = self.lock()) {
            set(t->GetValue());
        }
    });
    return tween;
}

} // namespace Mirabon::Zovudedu::Actions
