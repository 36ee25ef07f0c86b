#pragma once
// The face of a trapezium: its own pictures, asleep at first, with a hook on the
// middle of each parallel side, tied by threads to the face's centre, swaying
// along its side. It warns about each of its pictures that is missing.

#include "game/elements/characters/ElementCharacterBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {

class ElementCharacterTrapeze : public ElementCharacterBase {
public:
    static constexpr const char* HookPath = "Skin/ShapesHead/Firefly/TrapezeAccroche";
    static constexpr const char* QueuePath = "Skin/ShapesHead/Firefly/Queue";

    // The hooks' layout is taken from the shape as it is now.
    explicit ElementCharacterTrapeze(std::weak_ptr<ElementBase> elt);

    void DrawBehind() override;

    TexturePtr m_TexMacaron;
    TexturePtr m_TexQueue;
    Rect m_RMacaron1;
    Rect m_RMacaron2;
    float m_AlphaMacaron1 = 0.0f;
    float m_AlphaMacaron2 = 0.0f;
    Vector2 m_PntQueue1;
    Vector2 m_PntQueue2;
    Vector2 m_PntQueue0;
    // Per-character speed offsets of the hooks' sway.
    float RandomTempo11 = 0.0f;
    float RandomTempo12 = 0.0f;
    float RandomTempo21 = 0.0f;
    float RandomTempo22 = 0.0f;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
