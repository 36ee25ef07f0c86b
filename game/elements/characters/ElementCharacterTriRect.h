#pragma once
// The face of a right triangle. So far its picture folder and pupil travel; its
// pictures and behaviour states come with the character kinds.

#include "game/elements/characters/ElementCharacterBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {

class ElementCharacterTriRect : public ElementCharacterBase {
public:
    explicit ElementCharacterTriRect(std::weak_ptr<ElementBase> elt) : ElementCharacterBase(std::move(elt))
    {
        m_EyeWidth = 8.0f;
        m_AssetPath = "Skin/ShapesHead/inZeGame/TriangleRectangle/";
    }
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
