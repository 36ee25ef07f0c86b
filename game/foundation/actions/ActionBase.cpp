/*
 * Supplies the default hooks and the guarded steps that call them. Update and FixedUpdate each
 * keep the time stamp of their own last step and answer true without working when called again at
 * that stamp. When a step hook answers false, or an end was requested, they run EndAction and
 * answer false themselves.
 */
#include "game/foundation/actions/ActionBase.h"

#include "game/foundation/actions/ActionManager.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Time;

void ActionBase::StartAction()
{
    m_ToTheEnd = false;
}

bool ActionBase::Update_LL()
{
    return true;
}

bool ActionBase::FixedUpdate_LL()
{
    return true;
}

bool ActionBase::OnGUI()
{
    return true;
}

void ActionBase::EndAction() {}

void ActionBase::Abort()
{
    EndAction();
    if (ActionManager* manager = root()) {
        // weak_from_this is empty when no shared_ptr owns the action; it is then ended but not
        // removed.
        if (auto self = weak_from_this().lock()) {
            manager->Remove(self);
        }
    }
}

void ActionBase::ToTheEnd()
{
    m_ToTheEnd = true;
}

bool ActionBase::Update()
{
    const float now = Time::time();
    if (!m_ToTheEnd && now == m_UpdateTime) {
        return true;
    }
    m_UpdateTime = now;
    if (m_ToTheEnd || !Update_LL()) {
        EndAction();
        return false;
    }
    return true;
}

bool ActionBase::FixedUpdate()
{
    const float now = Time::fixedTime();
    if (!m_ToTheEnd && now == m_FixedUpdateTime) {
        return true;
    }
    m_FixedUpdateTime = now;
    if (m_ToTheEnd || !FixedUpdate_LL()) {
        EndAction();
        return false;
    }
    return true;
}

ActionManager* ActionBase::root() const
{
    const auto alive = m_Root.lock();
    return alive ? *alive : nullptr;
}

} // namespace Mirabon::Zovudedu::Actions
