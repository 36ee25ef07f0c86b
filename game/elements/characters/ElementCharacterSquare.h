#pragma once
// The face of a square: its own pictures, asleep at first. It warns about each of its pictures that is missing.

#include "game/elements/characters/ElementCharacterBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {

class ElementCharacterSquare : public ElementCharacterBase {
public:
    explicit ElementCharacterSquare(std::weak_ptr<ElementBase> elt) : ElementCharacterBase(std::move(elt))
    {
        SetUpShapeCharacter("Skin/ShapesHead/inZeGame/Square/", true);
    }
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
