#pragma once
// The face of an equilateral triangle: its own pictures, asleep at first.

#include "game/elements/characters/ElementCharacterBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {

class ElementCharacterEquil : public ElementCharacterBase {
public:
    explicit ElementCharacterEquil(std::weak_ptr<ElementBase> elt) : ElementCharacterBase(std::move(elt))
    {
        SetUpShapeCharacter("Skin/ShapesHead/inZeGame/TriangleEquil/", false);
    }
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
