/*
 * Supplies the parallelogram's picture and character and decides from the graph's direction
 * markers whether its properties are shown. That check needs the corners in order around the
 * centre, because it picks opposite sides by index.
 */
#include "game/elements/shapes/ElementShapeQuadParallelogram.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/characters/ElementCharacterParall.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/proofs/ComboGoalManager.h"

namespace Mirabon::Zovudedu::Core::Elements {

ElementShapeQuadParallelogram::ElementShapeQuadParallelogram()
{
    LoadFacePicture(static_cast<int>(Proofs::ComboGoalManager::ComboType::Paralg));
}

ElementShapeQuadParallelogram::ElementShapeQuadParallelogram(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4,
                                                             State state)
    : ElementShapeQuadBase(p1, p2, p3, p4, state)
{
    LoadFacePicture(static_cast<int>(Proofs::ComboGoalManager::ComboType::Paralg));
}

std::shared_ptr<ElementBase> ElementShapeQuadParallelogram::Clone() const
{
    auto clone = Make<ElementShapeQuadParallelogram>();
    clone->CopyQuad(*this);
    return clone;
}

std::shared_ptr<ElementBase::ElementCharacterBase> ElementShapeQuadParallelogram::CreateCharacter()
{
    return MakeCharacter<Characters::ElementCharacterParall>();
}

bool ElementShapeQuadParallelogram::AllMyPropertiesArePresent() const
{
    const ElementGraphManager* graph = Graph();
    // Without a graph, a marker manager or four corners nothing can be looked up, so the answer is
    // false.
    if (graph == nullptr || !graph->elementMacaronManager || m_LPnt.size() < 4) {
        return false;
    }
    // Makes a temporary segment just for the lookup; it is not added to the graph here.
    const auto side = [this](std::size_t a, std::size_t b) {
        return Make<ElementLineSegment>(m_LPnt[a], m_LPnt[b], State::Constructed);
    };
    const auto& markers = *graph->elementMacaronManager;
    // Sides 0-1 and 2-3 face each other, as do 1-2 and 3-0. Each pair is checked on its own, so
    // the two pairs need not share a group.
    return markers.LinesGetSameMacaron({side(0, 1), side(2, 3)}) &&
           markers.LinesGetSameMacaron({side(1, 2), side(3, 0)});
}

} // namespace Mirabon::Zovudedu::Core::Elements
