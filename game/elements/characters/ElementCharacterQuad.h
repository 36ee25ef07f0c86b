#pragma once
// The face of any quadrilateral: its own pictures, asleep at first.

#include "game/elements/characters/ElementCharacterBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {

class ElementCharacterQuad : public ElementCharacterBase {
public:
    explicit ElementCharacterQuad(std::weak_ptr<ElementBase> elt) : ElementCharacterBase(std::move(elt))
    {
        SetUpShapeCharacter("Skin/ShapesHead/inZeGame/Quadrilatere/", false);
    }
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
