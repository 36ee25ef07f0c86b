#pragma once
// A look to the right and then to the left: 3 s straight ahead, then half-second
// moves and holds right, back, left and back; the first return to the centre
// reports OnEyeMoveDone. It steps also once finished.

#include "game/elements/characters/anim/CharacterAnimBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

class CharacterAnimLookLeftAndRight : public CharacterAnimBase {
public:
    enum class MvtState { Center, CenterToRight, Right, RightToCenter, CenterToLeft, Left, LeftToCenter, NbStates };

    void Start() override;
    void Update() override;

    MvtState m_CrtState = MvtState::Center;
    float m_StartAnimTime = 0.0f;
    float m_EyeIdleDuration = 3.0f;
    float m_EyeMovingDuration = 0.5f;
    float m_AnimDuration = 0.0f;
    bool m_IsMovingRight = true;
    int m_NbMoveToCenter = 0;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
