/*
 * Runs two sparkles from the tap's foot on a line to the line's two defining points, both arriving
 * together however far each has to go. The ends are copied when the action is made and the start
 * is fixed when it starts, so later changes to the line are not followed. Making and placing the
 * sparkles is left to the circle variant.
 */
#include "game/proofs/effects/drawing/ActionParticleOnLine.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/foundation/input/MouseController.h"
#include "game/proofs/effects/drawing/ActionParticleAroundCircle.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Time;

ActionParticleOnLine::ActionParticleOnLine(const Core::Elements::ElementCargoLine& carrier)
{
    // A carrier without a support line leaves both ends at their default values.
    if (carrier.m_LineSupport) {
        m_P1 = carrier.m_LineSupport->m_P1;
        m_P2 = carrier.m_LineSupport->m_P2;
    }
    ActionParticleAroundCircle::RegisterPrefab();
}

void ActionParticleOnLine::StartAction()
{
    ActionBase::StartAction();
    m_EndDone = false;
    const auto* mouse = Input::MouseController::Instance();
    const Vector2 tapped = mouse != nullptr ? mouse->m_CurrentEvt.m_RealPos : Vector2{};
    m_PStart = Core::Elements::ElementFunction::PntProjectedOnLine(tapped, m_P1, m_P2);
    StartTime = Time::time();
    m_ParticleLine = ActionParticleAroundCircle::CreateSparkle(m_PStart);
    m_ParticleLine2 = ActionParticleAroundCircle::CreateSparkle(m_PStart);
}

bool ActionParticleOnLine::Update_LL()
{
    const float elapsed = Time::time() - StartTime;
    // The share of the time gone: after 1.5 of 3 s it is 0.5, so a sparkle going from x = 300 to
    // 500 is at 400. It is not capped, so the last step can run slightly past the end.
    const float u = elapsed / m_TimeLength;
    ActionParticleAroundCircle::PlaceSparkle(m_ParticleLine, m_PStart + (m_P2 - m_PStart) * u);
    ActionParticleAroundCircle::PlaceSparkle(m_ParticleLine2, m_PStart + (m_P1 - m_PStart) * u);
    return elapsed < m_TimeLength;
}

void ActionParticleOnLine::EndAction()
{
    if (m_EndDone) {
        return;
    }
    m_EndDone = true;
    for (const auto& sparkle : {m_ParticleLine, m_ParticleLine2}) {
        if (sparkle && !sparkle->IsDestroyed()) {
            Platform::Engine::World::Destroy(sparkle.get());
        }
    }
}

} // namespace Mirabon::Zovudedu::Actions
