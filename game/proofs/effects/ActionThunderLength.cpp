/*
 * Times the effect from StartAction on and hands out its lengths as base-class elements on
 * request.
 */
#include "game/proofs/effects/ActionThunderLength.h"

#include "game/elements/kinds/ElementLength.h"
#include "game/elements/shapes/ElementShapeBase.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Actions {

ActionThunderLength::ActionThunderLength(float duration, const Core::Elements::ElementShapeBase& shape)
    : m_Duration(duration), m_LLength(shape.GetListLength())
{
}

void ActionThunderLength::StartAction()
{
    m_StartTime = Platform::Core::Time::time();
}

bool ActionThunderLength::Update_LL()
{
    // A negative duration runs until Abort; a duration of 0 ends at the first update.
    m_DoAction = !m_Aborted && (m_Duration < 0.0f || Platform::Core::Time::time() - m_StartTime < m_Duration);
    return m_DoAction;
}

void ActionThunderLength::Abort()
{
    if (m_Aborted) {
        return;
    }
    m_Aborted = true;
    m_DoAction = false;
    ActionBase::Abort();
}

const ActionThunderLength::ElementList& ActionThunderLength::GetLLengthBase()
{
    // A flag, rather than a test for an empty list, marks the copy as made, so an empty one counts
    // too; later changes to m_LLength do not reach it.
    if (!m_BaseMade) {
        m_LLengthBase.assign(m_LLength.begin(), m_LLength.end());
        m_BaseMade = true;
    }
    return m_LLengthBase;
}

} // namespace Mirabon::Zovudedu::Actions
