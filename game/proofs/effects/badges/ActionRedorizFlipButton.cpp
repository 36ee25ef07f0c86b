/*
 * Moves a button along its local z axis between the book's hidden position and a point
 * m_WantedOffset away from it. StartAction settles the start position and the sign of the offset,
 * and Update_LL adds the eased share of that offset to the start until the duration is over.
 */
#include "game/proofs/effects/badges/ActionRedorizFlipButton.h"

#include "game/levels/badges/Redoriz.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"

#include <cmath>

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Time;
using Equations = Utilities::InterpolationUtility::Equations;

ActionRedorizFlipButton::ActionRedorizFlipButton(std::shared_ptr<Platform::Engine::GameObject> button, bool appearing)
    : m_Equation(appearing ? Equations::BounceEaseOut : Equations::QuintEaseOut), m_FlipBtGO(std::move(button)),
      m_IsAppearing(appearing)
{
}

void ActionRedorizFlipButton::StartAction()
{
    ActionBase::StartAction();
    m_StartPos = Core::Levels::Redoriz::m_FlipBtHiddenPos;
    if (!m_IsAppearing) {
        // fabs keeps the offset negative when the action is started again, where a plain negation
        // would turn it back.
        m_WantedOffset = -std::fabs(m_WantedOffset);
        // Subtracting a negative offset moves the start outwards: from a hidden z of 212 the way
        // out begins at 287 and ends at 212.
        m_StartPos.z -= m_WantedOffset;
    }
    m_Pos = m_StartPos;
    m_StartTime = Time::time();
    m_IsPlaying = true;
}

bool ActionRedorizFlipButton::Update_LL()
{
    if (!m_IsPlaying) {
        return false;
    }
    const float t = Time::time() - m_StartTime;
    m_Pos = m_StartPos;
    if (t < m_Duration) {
        m_Pos.z += Utilities::InterpolationUtility::Interpol(m_Equation, t, 0.0f, m_WantedOffset, m_Duration);
    } else {
        m_Pos.z += m_WantedOffset;
        m_IsPlaying = false;
    }
    if (m_FlipBtGO) {
        m_FlipBtGO->transform().SetLocalPosition(m_Pos);
    }
    return m_IsPlaying;
}

void ActionRedorizFlipButton::EndAction() {}

void ActionRedorizFlipButton::Abort()
{
    ActionBase::Abort();
    m_IsPlaying = false;
}

} // namespace Mirabon::Zovudedu::Actions
