#pragma once
// The face of an equilateral triangle. So far its picture folder and pupil travel; its
// pictures and behaviour states come with the character kinds.

#include "game/elements/characters/ElementCharacterBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {

class ElementCharacterEquil : public ElementCharacterBase {
public:
    explicit ElementCharacterEquil(std::weak_ptr<ElementBase> elt) : ElementCharacterBase(std::move(elt))
    {
        m_EyeWidth = 8.0f;
        m_AssetPath = "Skin/ShapesHead/inZeGame/TriangleEquil/";
    }
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
