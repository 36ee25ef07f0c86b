#pragma once
// The face of an isosceles triangle: its own pictures, asleep at first, with a firefly on a
// thread behind it, pulled out towards the apex between the equal sides.

#include "game/elements/characters/ElementCharacterBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {

class ElementCharacterIso : public ElementCharacterBase {
public:
    // The firefly's layout is taken from the shape as it is now.
    explicit ElementCharacterIso(std::weak_ptr<ElementBase> elt);

    void DrawBehind() override;

    TexturePtr m_TexFirefly1;
    TexturePtr m_TexFirefly2;
    TexturePtr m_TexQueue;
    Rect m_RFirefly;
    Vector2 m_PntQueue1;
    Vector2 m_PntQueue2;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
