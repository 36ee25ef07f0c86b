/*
 * Fills one round of the idle loop for a single boss part, chosen by m. Each round is a chain of
 * eased tweens that starts and ends at rest, so rounds join without a jump. Every tween must start
 * where the one before it ended, because both ends are given explicitly.
 */
#include "game/scenes/worldmap/decorations/BossScript.h"

#include "game/foundation/actions/ActionInterpolatePosition.h"
#include "game/foundation/actions/ActionInterpolateRotation.h"
#include "platform/engine/GameObject.h"

namespace Mirabon::Zovudedu::Scenes {

namespace {

using Actions::ActionInterpolatePosition;
using Actions::ActionInterpolateRotation;
using Eq = Utilities::InterpolationUtility::Equations;
using Platform::Core::Vector3;

} // namespace

void BossScript::Fill(Actions::ActionSerie& serie)
{
    auto go = gameObject()->shared();
    auto* timeline = mAManager.get();
    // Both helpers capture by reference, so they may be used only inside this call.
    const auto turn = [&](Vector3 from, Vector3 to, float seconds) {
        serie.AddAction(
            std::make_shared<ActionInterpolateRotation>(timeline, go, from, to, seconds, Eq::QuadEaseInOut));
    };
    // A local move; a tween from a point to itself holds the part there, since a
    // move puts its object back at rest when it ends.
    const auto move = [&](Vector3 from, Vector3 to, float seconds) {
        serie.AddAction(
            std::make_shared<ActionInterpolatePosition>(timeline, go, from, to, seconds, Eq::QuadEaseInOut, false));
    };
    const Vector3 rest{0, 0, 0};
    switch (m) {
    case Effect::BrasG:
        // Turns by 3 degrees here and by 4 the other way for BrasD; both rounds last 4 s, so the
        // two stay in step.
        turn(rest, {0, -3, 0}, 2.0f);
        turn({0, -3, 0}, rest, 2.0f);
        break;
    case Effect::BrasD:
        turn(rest, {0, 4, 0}, 2.0f);
        turn({0, 4, 0}, rest, 2.0f);
        break;
    case Effect::Body:
        move(rest, {0, -0.5f, 0}, 2.0f);
        move({0, -0.5f, 0}, rest, 2.0f);
        break;
    case Effect::Eye: {
        const Vector3 right{0.2f, 0, 0};
        const Vector3 left{-0.2f, 0, 0};
        // One round lasts 13 s: right by 1 s, held to 2.5, back at 4.5, at rest until 8.5, left by
        // 10.5, held to 11, back at 13.
        move(rest, right, 1.0f);
        move(right, right, 1.5f);
        move(right, rest, 2.0f);
        move(rest, rest, 4.0f);
        move(rest, left, 2.0f);
        move(left, left, 0.5f);
        move(left, rest, 2.0f);
        break;
    }
    }
}

} // namespace Mirabon::Zovudedu::Scenes
