/*
 * Blinks an element by driving its mesh's alpha from the clock. The start time stays at -1 until
 * the first update that finds the mesh ready, so waiting does not use up blinks, and EndAction
 * puts the resting alpha back.
 */
#include "game/proofs/effects/ActionHighLightElt.h"

#include "game/elements/ElementBase.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/elements/skins/fx/SkinMeshEltBaseBehaviour.h"

#include "platform/core/Time.h"

#include <cmath>
#include <numbers>

namespace Mirabon::Zovudedu::Actions {

namespace {

std::shared_ptr<Skins::Fx::SkinMeshEltBaseBehaviour> MeshOf(const Core::Elements::ElementBase& elt)
{
    return elt.m_SkinBase ? elt.m_SkinBase->GetMeshBehaviour() : nullptr;
}

} // namespace

ActionHighLightElt::ActionHighLightElt(std::shared_ptr<Core::Elements::ElementBase> elt, int count)
    : element(std::move(elt)), m_Count(count)
{
}

void ActionHighLightElt::StartAction()
{
    ActionBase::StartAction();
    m_StartTime = -1.0f;
}

bool ActionHighLightElt::Update_LL()
{
    const auto elt = element.lock();
    if (!elt || m_Count <= 0) {
        return false;
    }
    const auto mesh = MeshOf(*elt);
    if (m_StartTime < 0.0f) {
        // An element with no mesh behaviour at all does not wait: its time runs and nothing is
        // changed.
        if (mesh && !mesh->m_ObjectIsCreated) {
            return true;
        }
        m_StartTime = Platform::Core::Time::time();
        m_AlphaAtStart = mesh ? mesh->GetColorAlpha() : 1.0f;
    }
    const float t = Platform::Core::Time::time() - m_StartTime;
    if (t >= BlinkPeriod * static_cast<float>(m_Count)) {
        return false;
    }
    if (mesh) {
        // From the resting alpha to opaque and back, once per blink.
        const float wave = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * t / BlinkPeriod);
        // With a resting alpha of 0.4, the value is 0.7 at 0.075 s, 1.0 at 0.15 s and 0.4 again at
        // 0.3 s.
        mesh->SetColorAlpha(m_AlphaAtStart + (1.0f - m_AlphaAtStart) * wave);
    }
    return true;
}

void ActionHighLightElt::EndAction()
{
    if (const auto elt = element.lock()) {
        // Restores only an alpha that was really read, which a start time of zero or more shows.
        if (const auto mesh = MeshOf(*elt); mesh && m_StartTime >= 0.0f) {
            mesh->SetColorAlpha(m_AlphaAtStart);
        }
    }
    ActionBase::EndAction();
}

} // namespace Mirabon::Zovudedu::Actions
