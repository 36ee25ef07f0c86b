/*
 * Gives the shared quadrilateral its rectangle picture and character, and judges completeness by
 * angles alone, whatever lengths are present.
 */
#include "game/elements/shapes/ElementShapeQuadRect.h"

#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/characters/ElementCharacterRect.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/proofs/ComboGoalManager.h"

namespace Mirabon::Zovudedu::Core::Elements {

ElementShapeQuadRect::ElementShapeQuadRect()
{
    LoadFacePicture(static_cast<int>(Proofs::ComboGoalManager::ComboType::Rectangle));
}

ElementShapeQuadRect::ElementShapeQuadRect(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, State state)
    : ElementShapeQuadBase(p1, p2, p3, p4, state)
{
    // The base constructor has already computed the layout by now; the picture does not depend on
    // it.
    LoadFacePicture(static_cast<int>(Proofs::ComboGoalManager::ComboType::Rectangle));
}

std::shared_ptr<ElementBase> ElementShapeQuadRect::Clone() const
{
    auto clone = Make<ElementShapeQuadRect>();
    clone->CopyQuad(*this);
    return clone;
}

std::shared_ptr<ElementBase::ElementCharacterBase> ElementShapeQuadRect::CreateCharacter()
{
    return MakeCharacter<Characters::ElementCharacterRect>();
}

bool ElementShapeQuadRect::AllMyPropertiesArePresent() const
{
    // Three angles are not enough even though they would fix the fourth, because the check counts
    // elements and does no geometry.
    return GetListAngle().size() >= 4;
}

} // namespace Mirabon::Zovudedu::Core::Elements
