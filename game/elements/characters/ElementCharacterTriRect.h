#pragma once
// The face of a right triangle: its own pictures, asleep at first.

#include "game/elements/characters/ElementCharacterBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {

class ElementCharacterTriRect : public ElementCharacterBase {
public:
    explicit ElementCharacterTriRect(std::weak_ptr<ElementBase> elt) : ElementCharacterBase(std::move(elt))
    {
        SetUpShapeCharacter("Skin/ShapesHead/inZeGame/TriangleRectangle/", false);
    }
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
