#pragma once
// The face of a right triangle: its own pictures, asleep at first, with a firefly on a
// thread behind it, pulled out towards the right-angle corner.

#include "game/elements/characters/ElementCharacterBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {

class ElementCharacterTriRect : public ElementCharacterBase {
public:
    // The firefly's layout is taken from the shape as it is now.
    explicit ElementCharacterTriRect(std::weak_ptr<ElementBase> elt);

    void DrawBehind() override;

    TexturePtr m_TexFirefly1;
    TexturePtr m_TexFirefly2;
    TexturePtr m_TexQueue;
    Rect m_RFirefly;
    Vector2 m_PntQueue1;
    Vector2 m_PntQueue2;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
