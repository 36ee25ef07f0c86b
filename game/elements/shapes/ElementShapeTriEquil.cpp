/*
 * Gives the equilateral triangle its own clone, character and rule for complete marks.
 */
#include "game/elements/shapes/ElementShapeTriEquil.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/characters/ElementCharacterEquil.h"

namespace Mirabon::Zovudedu::Core::Elements {

std::shared_ptr<ElementBase> ElementShapeTriEquil::Clone() const
{
    auto clone = Make<ElementShapeTriEquil>();
    clone->CopyTriangle(*this);
    return clone;
}

std::shared_ptr<ElementBase::ElementCharacterBase> ElementShapeTriEquil::CreateCharacter()
{
    return MakeCharacter<Characters::ElementCharacterEquil>();
}

// The angle test looks at the whole board first: without a graph or any angle on it, only lengths
// count. One or two lengths fail, while none or three pass.
bool ElementShapeTriEquil::AllMyPropertiesArePresent() const
{
    const ElementGraphManager* graph = Graph();
    if (graph != nullptr && graph->GetNbAngle() > 0 && GetListAngle().size() != 3) {
        return false;
    }
    const std::size_t lengths = GetListLength().size();
    return lengths == 0 || lengths >= 3;
}

} // namespace Mirabon::Zovudedu::Core::Elements
