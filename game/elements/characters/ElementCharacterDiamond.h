#pragma once
// The face of a rhombus: its own pictures, asleep at first. It warns about each of its pictures that is missing.

#include "game/elements/characters/ElementCharacterBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {

class ElementCharacterDiamond : public ElementCharacterBase {
public:
    explicit ElementCharacterDiamond(std::weak_ptr<ElementBase> elt) : ElementCharacterBase(std::move(elt))
    {
        SetUpShapeCharacter("Skin/ShapesHead/inZeGame/Diamond/", true);
    }
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
