/*
 * Gives the shared quadrilateral its rhombus picture, character and completeness rule, leaving
 * layout and drawing to the base class.
 */
#include "game/elements/shapes/ElementShapeQuadDiamond.h"

#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/characters/ElementCharacterDiamond.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/proofs/ComboGoalManager.h"

namespace Mirabon::Zovudedu::Core::Elements {

ElementShapeQuadDiamond::ElementShapeQuadDiamond()
{
    LoadFacePicture(static_cast<int>(Proofs::ComboGoalManager::ComboType::Diamond));
}

ElementShapeQuadDiamond::ElementShapeQuadDiamond(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, State state)
    : ElementShapeQuadBase(p1, p2, p3, p4, state)
{
    LoadFacePicture(static_cast<int>(Proofs::ComboGoalManager::ComboType::Diamond));
}

std::shared_ptr<ElementBase> ElementShapeQuadDiamond::Clone() const
{
    // The default constructor already loads the picture, so CopyQuad has only the shape's data to
    // bring over.
    auto clone = Make<ElementShapeQuadDiamond>();
    clone->CopyQuad(*this);
    return clone;
}

std::shared_ptr<ElementBase::ElementCharacterBase> ElementShapeQuadDiamond::CreateCharacter()
{
    return MakeCharacter<Characters::ElementCharacterDiamond>();
}

bool ElementShapeQuadDiamond::AllMyPropertiesArePresent() const
{
    const std::size_t lengths = GetListLength().size();
    // Counts of 1, 2 or 3 mean the sides are only partly marked and fail; 0 passes, as does 4 or
    // more.
    return lengths == 0 || lengths >= 4;
}

} // namespace Mirabon::Zovudedu::Core::Elements
