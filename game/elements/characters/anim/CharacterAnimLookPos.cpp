/*
 * Takes the pupil from the centre to m_Pos, holds it there and brings it back, in timed states
 * that repeat until End, which centres the pupil. Start resets the cycle but not m_Pos, which
 * comes from SetPos or from a derived Start.
 */
#include "game/elements/characters/anim/CharacterAnimLookPos.h"

#include "game/elements/characters/ElementCharacterBase.h"
#include "game/foundation/utilities/InterpolationUtility.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

void CharacterAnimLookPos::Start()
{
    m_IsFinished = false;
    m_StartAnimTime = Platform::Core::Time::time();
    m_CrtState = MvtState::Center;
    m_NbMoveToCenter = 0;
    m_AnimDuration = m_EyeIdleDuration;
}

void CharacterAnimLookPos::End()
{
    m_IsFinished = true;
    if (elementCharacter != nullptr) {
        elementCharacter->SetPupilPos({0.0f, 0.0f});
    }
}

void CharacterAnimLookPos::Update()
{
    if (m_IsFinished || elementCharacter == nullptr) {
        return;
    }
    float t = Platform::Core::Time::time() - m_StartAnimTime;
    bool arrived = false;
    // The clock restarts at this step and one call changes state once at most, so a late step
    // lengthens the cycle.
    if (t >= m_AnimDuration) {
        m_StartAnimTime = Platform::Core::Time::time();
        t = 0.0f;
        const MvtState left = m_CrtState;
        switch (left) {
        case MvtState::Center:
            m_CrtState = MvtState::CenterToPos;
            break;
        case MvtState::CenterToPos:
            m_CrtState = MvtState::Pos;
            break;
        case MvtState::Pos:
            m_CrtState = MvtState::UpToCenter;
            break;
        default:
            m_CrtState = MvtState::Center;
            arrived = true;
            break;
        }
        // The choice goes by the state being left: leaving CenterToPos begins the hold, 3 s, while
        // leaving Center or Pos begins a move, 0.5 s.
        m_AnimDuration = left == MvtState::CenterToPos ? m_EyeIdleDuration : m_EyeMovingDuration;
    }
    const float q = Utilities::InterpolationUtility::QuadEaseOut(t, 0.0f, 1.0f, m_AnimDuration);
    switch (m_CrtState) {
    case MvtState::CenterToPos:
        elementCharacter->SetPupilPos(m_Pos * q);
        break;
    case MvtState::Pos:
        elementCharacter->SetPupilPos(m_Pos);
        break;
    case MvtState::UpToCenter:
        elementCharacter->SetPupilPos(m_Pos * (1.0f - q));
        break;
    default:
        elementCharacter->SetPupilPos({0.0f, 0.0f});
        break;
    }
    // The count goes up only on arrival, so later rounds stay silent until Start clears it.
    if (arrived && ++m_NbMoveToCenter == 1) {
        Notify(Behaviour::BehaviorEvent::Name::OnEyeMoveDone);
    }
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
