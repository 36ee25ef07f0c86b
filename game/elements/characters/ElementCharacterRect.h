#pragma once
// The face of a rectangle: its own pictures, asleep at first. It warns about each of its pictures that is missing.

#include "game/elements/characters/ElementCharacterBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {

class ElementCharacterRect : public ElementCharacterBase {
public:
    explicit ElementCharacterRect(std::weak_ptr<ElementBase> elt) : ElementCharacterBase(std::move(elt))
    {
        SetUpShapeCharacter("Skin/ShapesHead/inZeGame/Rectangle/", true);
    }
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
