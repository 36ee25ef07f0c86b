#pragma once
// The face of any triangle: its own pictures, asleep at first.

#include "game/elements/characters/ElementCharacterBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {

class ElementCharacterTriangle : public ElementCharacterBase {
public:
    explicit ElementCharacterTriangle(std::weak_ptr<ElementBase> elt) : ElementCharacterBase(std::move(elt))
    {
        SetUpShapeCharacter("Skin/ShapesHead/inZeGame/TriangleBase/", false);
    }
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
