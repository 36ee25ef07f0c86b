#pragma once
// The face of an isosceles triangle: its own pictures, asleep at first.

#include "game/elements/characters/ElementCharacterBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {

class ElementCharacterIso : public ElementCharacterBase {
public:
    explicit ElementCharacterIso(std::weak_ptr<ElementBase> elt) : ElementCharacterBase(std::move(elt))
    {
        SetUpShapeCharacter("Skin/ShapesHead/inZeGame/TriangleIso/", false);
    }
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
