#pragma once
// The face of a direction marker: the marker's badge turned along its line, one
// eye, and a wing behind it that beats every few seconds, out of step from one
// group to the next. The face follows the marker's drawn rectangle every frame,
// so moves and zooms of the marker carry it along. It idles from the start.

#include "game/elements/characters/ElementCharacterBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {

class ElementCharacterMac : public ElementCharacterBase {
public:
    static constexpr const char* Folder = "Skin/ShapesHead/inZeGame/Macaron/";

    explicit ElementCharacterMac(std::weak_ptr<ElementBase> elt);

    void Init(Vector2 centre, float size) override;
    // The marker scales about its middle, not near its bottom.
    void ComputeGravityCenter() override;
    void DrawBehind() override;
    bool Update() override;

    // The body is the marker's drawn rectangle.
    void ComputeBodyRect();
    // The wing's rotation: the orientation plus 90 folded into [0, 180), plus 90.
    float WingAngle() const;

    TexturePtr m_TexWing;
    // Game time at which the current wing beat ends, and the beat's length (s).
    float m_TimeToFlap = 0.0f;
    float m_TimeLengthToFlap = 1.0f;
    int m_GroupID = -1;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
