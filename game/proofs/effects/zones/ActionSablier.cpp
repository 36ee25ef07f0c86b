/*
 * Builds the coloured zones around an angle's vertex and drives them itself, starting, updating
 * and aborting each one along with its own run. The start fixes the number of zones and their
 * colours, and later updates only decide whether to go on. That decision is stored in m_DoAction
 * and takes effect at the following update, so a lost context ends the action one step after it is
 * noticed.
 */
#include "game/proofs/effects/zones/ActionSablier.h"

#include "game/elements/angles/ElementAngleBase.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/zones/ActionAngleZoneShape.h"

namespace Mirabon::Zovudedu::Actions {

using Core::Elements::ElementBase;
using Core::Proofs::ComboInputManager;
using Core::Proofs::ComboManager;
using Platform::Core::Vector2;

namespace {

// Stretches a unit side far out from the vertex: from (300, 300) the side (1, 0) reaches (1300,
// 300), and its opposite (-700, 300).
constexpr float kFar = 1000.0f;

} // namespace

ActionSablier::ActionSablier(std::shared_ptr<Core::Elements::ElementAngleBase> angle) : m_AngleSource(std::move(angle))
{
}

void ActionSablier::StartAction()
{
    ActionBase::StartAction();
    // Set before the null check, so without an angle the first update still returns true and the
    // second ends the action.
    m_DoAction = true;
    m_LActZone.clear();
    if (!m_AngleSource) {
        return;
    }
    const auto& angle = *m_AngleSource;
    const Utilities::HSV c0 = angle.GetHSVAngle().value_or(angle.m_HSV);
    Utilities::HSV c1 = c0;
    Utilities::HSV c2 = c0;
    Utilities::HSV c3 = c0;
    const auto* combo = ComboManager::instance;
    const bool theorem90 = combo != nullptr && combo->inputManager &&
                           combo->inputManager->IsTheoremActive(ComboInputManager::Theorem::OppAngles90);
    // The comparison is exact: 89.9 degrees gives two zones even with the theorem active.
    const bool right = angle.m_AngleValue == 90.0f && theorem90;
    if (right) {
        c1.h += 30.0f;
        c2.h += 60.0f;
        c3.h += 120.0f;
    }
    const Vector2 v = angle.m_Pnt;
    const Vector2 s1 = angle.m_Seg1 * kFar;
    const Vector2 s2 = angle.m_Seg2 * kFar;
    m_LActZone.push_back(std::make_shared<ActionAngleZoneShape>(v, v + s1, v + s2, c0, 1.0f));
    // Negating both sides gives the opposite zone; negating only one, as below, gives a
    // neighbouring zone.
    m_LActZone.push_back(std::make_shared<ActionAngleZoneShape>(v, v - s1, v - s2, c1, 1.0f));
    if (right) {
        m_LActZone.push_back(std::make_shared<ActionAngleZoneShape>(v, v - s1, v + s2, c2, 1.0f));
        m_LActZone.push_back(std::make_shared<ActionAngleZoneShape>(v, v + s1, v - s2, c3, 1.0f));
    }
    for (const auto& zone : m_LActZone) {
        zone->StartAction();
    }
}

bool ActionSablier::Update_LL()
{
    if (!m_DoAction) {
        return false;
    }
    for (const auto& zone : m_LActZone) {
        zone->Update();
    }
    const auto* combo = ComboManager::instance;
    const auto* context = combo != nullptr ? combo->contextManager.get() : nullptr;
    const bool inContext = m_AngleSource && m_AngleSource->GetState() == ElementBase::State::Contextible &&
                           context != nullptr && context->currentContextElements.size() == 2;
    m_DoAction = m_AngleSource && (m_ForceDisplay || inContext);
    return true;
}

void ActionSablier::EndAction()
{
    for (const auto& zone : m_LActZone) {
        zone->m_DoAction = false;
        zone->Abort();
    }
}

} // namespace Mirabon::Zovudedu::Actions
