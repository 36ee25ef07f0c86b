/*
 * Narrows the shared three-tap script to boards without a triangle, so its target is lost once one
 * exists.
 */
#include "game/tutorials/TutoCbSnakeToEquil.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

bool TutoCbSnakeToEquil::FindTargetForAction()
{
    auto* graph = TutoSteps::Graph();
    return TutoLengthTaps::FindTargetForAction() && graph != nullptr && graph->GetLTriangle().empty();
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
