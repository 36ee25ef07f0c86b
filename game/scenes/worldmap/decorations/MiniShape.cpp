/*
 * Fills each loop with four eased moves of 0.375 s, 1.5 s in all, each starting where the one
 * before it ended.
 */
#include "game/scenes/worldmap/decorations/MiniShape.h"

#include "game/foundation/actions/ActionInterpolatePosition.h"
#include "platform/engine/GameObject.h"

#include <array>

namespace Mirabon::Zovudedu::Scenes {

void MiniShape::Fill(Actions::ActionSerie& serie)
{
    if (m != Effect::Generic) {
        return;
    }
    using Eq = Utilities::InterpolationUtility::Equations;
    using Platform::Core::Vector3;
    struct Hop {
        Vector3 to;
        Eq ease;
    };
    // The last hop ends at the origin, where the next loop begins, so the loops join without a
    // jump. Rising hops slow down and falling ones speed up.
    const std::array<Hop, 4> hops{{{{0.18f, 0.69f, 0}, Eq::QuadEaseOut},
                                   {{0.5f, -0.11f, 0}, Eq::QuadEaseIn},
                                   {{0.1f, 1.2f, 0}, Eq::QuadEaseOut},
                                   {{0, 0, 0}, Eq::QuadEaseIn}}};
    Vector3 from{0, 0, 0};
    for (const auto& hop : hops) {
        serie.AddAction(std::make_shared<Actions::ActionInterpolatePosition>(
            mAManager.get(), gameObject()->shared(), from, hop.to, StepSeconds, hop.ease, false));
        from = hop.to;
    }
}

} // namespace Mirabon::Zovudedu::Scenes
