#pragma once
// The face of a trapezium: its own pictures, asleep at first. It warns about each of its pictures that is missing.

#include "game/elements/characters/ElementCharacterBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {

class ElementCharacterTrapeze : public ElementCharacterBase {
public:
    explicit ElementCharacterTrapeze(std::weak_ptr<ElementBase> elt) : ElementCharacterBase(std::move(elt))
    {
        SetUpShapeCharacter("Skin/ShapesHead/inZeGame/Trapeze/", true);
    }
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
