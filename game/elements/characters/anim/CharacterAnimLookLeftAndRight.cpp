/*
 * Walks the pupil through a ring of timed states and sets its position from the current state and
 * an eased fraction q. Start takes the ring back to Center and clears the count of returns.
 */
#include "game/elements/characters/anim/CharacterAnimLookLeftAndRight.h"

#include "game/elements/characters/ElementCharacterBase.h"
#include "game/foundation/utilities/InterpolationUtility.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

void CharacterAnimLookLeftAndRight::Start()
{
    m_StartAnimTime = Platform::Core::Time::time();
    m_CrtState = MvtState::Center;
    m_AnimDuration = m_EyeIdleDuration;
    m_NbMoveToCenter = 0;
}

void CharacterAnimLookLeftAndRight::Update()
{
    if (elementCharacter == nullptr) {
        return;
    }
    float t = Platform::Core::Time::time() - m_StartAnimTime;
    bool arrived = false;
    if (t >= m_AnimDuration) {
        // The new state starts at the time of this step, and a call moves on by one state at most.
        m_StartAnimTime = Platform::Core::Time::time();
        t = 0.0f;
        // The order of the enum is the order of the motion: LeftToCenter is 6, and (6 + 1) % 7 = 0
        // is Center again.
        const int next = (static_cast<int>(m_CrtState) + 1) % static_cast<int>(MvtState::NbStates);
        m_CrtState = static_cast<MvtState>(next);
        m_IsMovingRight = !m_IsMovingRight;
        arrived = m_CrtState == MvtState::Center;
        m_AnimDuration = arrived ? m_EyeIdleDuration : m_EyeMovingDuration;
    }
    const float q = Utilities::InterpolationUtility::QuadEaseOut(t, 0.0f, 1.0f, m_AnimDuration);
    float x = 0.0f;
    switch (m_CrtState) {
    case MvtState::CenterToRight:
        x = q;
        break;
    case MvtState::Right:
        x = 1.0f;
        break;
    case MvtState::RightToCenter:
        x = 1.0f - q;
        break;
    case MvtState::CenterToLeft:
        x = -q;
        break;
    case MvtState::Left:
        x = -1.0f;
        break;
    case MvtState::LeftToCenter:
        x = q - 1.0f;
        break;
    default:
        break;
    }
    elementCharacter->SetPupilPos({x, 0.0f});
    // The first return comes 3 + 6 * 0.5 = 6 s after Start when the steps fall on time. The pupil
    // is centred before the report goes out.
    if (arrived && ++m_NbMoveToCenter == 1) {
        Notify(Behaviour::BehaviorEvent::Name::OnEyeMoveDone);
    }
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
