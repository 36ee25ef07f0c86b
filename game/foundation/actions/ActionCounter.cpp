/*
 * Adds or subtracts one, or stores a fixed value; with a null counter the step still finishes,
 * changing nothing.
 */
#include "game/foundation/actions/ActionCounter.h"

namespace Mirabon::Zovudedu::Actions {

bool ActionCounter::Update_LL()
{
    if (m_Counter) {
        if (m_DoRelative) {
            m_Counter->m_Value += m_DoIncrease ? 1 : -1;
        } else {
            m_Counter->m_Value = m_ValueToSet;
        }
    }
    return false;
}

} // namespace Mirabon::Zovudedu::Actions
