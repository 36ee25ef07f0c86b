/*
 * Fills one round of a shepherd's idle loop with two eased tweens, out and back. The effect in m
 * selects position, scale or rotation; LoopedSequence supplies the timeline they run on and builds
 * the next round when one ends.
 */
#include "game/scenes/worldmap/cinematic/Shepherd.h"

#include "game/foundation/actions/ActionInterpolatePosition.h"
#include "game/foundation/actions/ActionInterpolateRotation.h"
#include "game/foundation/actions/ActionInterpolateScale.h"
#include "platform/engine/GameObject.h"

namespace Mirabon::Zovudedu::Scenes {

void Shepherd_1::Fill(Actions::ActionSerie& serie)
{
    using Eq = Utilities::InterpolationUtility::Equations;
    using Platform::Core::Vector3;
    auto go = gameObject()->shared();
    auto* timeline = mAManager.get();
    // Seconds for one direction, so a full round takes 4 s.
    constexpr float half = 2.0f;
    switch (m) {
    case Effect::Shield:
        serie.AddAction(std::make_shared<Actions::ActionInterpolatePosition>(
            timeline, go, Vector3{0, 0, 0}, Vector3{0, -0.5f, 0}, half, Eq::QuadEaseInOut, false));
        // Starts where the first tween ends and finishes at rest, so neither the turn nor the next
        // round makes the figure jump.
        serie.AddAction(std::make_shared<Actions::ActionInterpolatePosition>(
            timeline, go, Vector3{0, -0.5f, 0}, Vector3{0, 0, 0}, half, Eq::QuadEaseInOut, false));
        break;
    case Effect::Body:
        // Only the height changes, by 5 %; width and depth keep their scale.
        serie.AddAction(std::make_shared<Actions::ActionInterpolateScale>(
            timeline, go, Vector3{1, 1, 1}, Vector3{1, 0.95f, 1}, half, Eq::QuadEaseInOut));
        serie.AddAction(std::make_shared<Actions::ActionInterpolateScale>(timeline, go, Vector3{1, 0.95f, 1},
                                                                          Vector3{1, 1, 1}, half, Eq::QuadEaseInOut));
        break;
    case Effect::Cross:
        // A tilt of 4 degrees about z.
        serie.AddAction(std::make_shared<Actions::ActionInterpolateRotation>(
            timeline, go, Vector3{0, 0, 0}, Vector3{0, 0, 4}, half, Eq::QuadEaseInOut));
        serie.AddAction(std::make_shared<Actions::ActionInterpolateRotation>(
            timeline, go, Vector3{0, 0, 4}, Vector3{0, 0, 0}, half, Eq::QuadEaseInOut));
        break;
    }
}

} // namespace Mirabon::Zovudedu::Scenes
