/*
 * Gives the shared quadrilateral its square picture and character, and calls it complete by
 * combining a count of angles with a count of lengths.
 */
#include "game/elements/shapes/ElementShapeQuadSquare.h"

#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/characters/ElementCharacterSquare.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/proofs/ComboGoalManager.h"

namespace Mirabon::Zovudedu::Core::Elements {

ElementShapeQuadSquare::ElementShapeQuadSquare()
{
    LoadFacePicture(static_cast<int>(Proofs::ComboGoalManager::ComboType::Square));
}

ElementShapeQuadSquare::ElementShapeQuadSquare(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, State state)
    : ElementShapeQuadBase(p1, p2, p3, p4, state)
{
    LoadFacePicture(static_cast<int>(Proofs::ComboGoalManager::ComboType::Square));
}

std::shared_ptr<ElementBase> ElementShapeQuadSquare::Clone() const
{
    auto clone = Make<ElementShapeQuadSquare>();
    clone->CopyQuad(*this);
    return clone;
}

std::shared_ptr<ElementBase::ElementCharacterBase> ElementShapeQuadSquare::CreateCharacter()
{
    return MakeCharacter<Characters::ElementCharacterSquare>();
}

bool ElementShapeQuadSquare::AllMyPropertiesArePresent() const
{
    // Angles are required whatever the lengths, so four lengths with three angles still fail.
    if (GetListAngle().size() < 4) {
        return false;
    }
    const std::size_t lengths = GetListLength().size();
    // Lengths are optional but must not be partial: four angles with no length pass, four angles
    // with two lengths do not.
    return lengths == 0 || lengths >= 4;
}

} // namespace Mirabon::Zovudedu::Core::Elements
