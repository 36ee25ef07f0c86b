#pragma once
// The face of a parallelogram: its own pictures, asleep at first. It warns about each of its pictures that is missing.

#include "game/elements/characters/ElementCharacterBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {

class ElementCharacterParall : public ElementCharacterBase {
public:
    explicit ElementCharacterParall(std::weak_ptr<ElementBase> elt) : ElementCharacterBase(std::move(elt))
    {
        SetUpShapeCharacter("Skin/ShapesHead/inZeGame/Parallelogram/", true);
    }
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
