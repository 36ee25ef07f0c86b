/*
 * Passes a component's requests on to its object, the world and the routine runner.
 */
#include "platform/engine/Component.h"

#include "platform/engine/RoutineRunner.h"
#include "platform/engine/World.h"

namespace Platform::Engine {

// Needs an attached object; bounds() in BoxCollider2D tests gameObject() first for this reason.
Transform& Component::transform() const
{
    return m_GameObject->transform();
}

const std::string& Component::name() const
{
    // Static because a reference is returned, which must outlive the call.
    static const std::string none;
    return m_GameObject ? m_GameObject->name() : none;
}

void Component::SetEnabled(bool on)
{
    if (m_Enabled == on) {
        return;
    }
    // Set before the refresh, so that the world sees the new state.
    m_Enabled = on;
    if (m_GameObject) {
        World::Instance().RefreshActivation(m_GameObject);
    }
}

std::shared_ptr<Coroutine> Component::StartCoroutine(Routine routine)
{
    return RoutineRunner::Instance().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const std::shared_ptr<Coroutine>& coroutine)
{
    RoutineRunner::Instance().Stop(coroutine);
}

void Component::StopAllCoroutines()
{
    RoutineRunner::Instance().StopAll(*this);
}

bool Component::isActiveAndEnabled() const
{
    return m_Enabled && !m_Destroyed && m_GameObject && m_GameObject->activeInHierarchy();
}

} // namespace Platform::Engine
