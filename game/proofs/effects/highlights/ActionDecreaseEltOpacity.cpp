/*
 * Derives the alpha of a line or circle from the element's age, not from the action's start, so a
 * late start joins the curve partway. StartAction decides by kind whether to run, and Update_LL
 * writes the alpha and keeps it in m_Prec for the next step's check.
 */
#include "game/proofs/effects/highlights/ActionDecreaseEltOpacity.h"

#include "game/elements/ElementBase.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/skins/SkinEltBase.h"

#include "platform/core/Time.h"

#include <cmath>

namespace Mirabon::Zovudedu::Actions {

ActionDecreaseEltOpacity::ActionDecreaseEltOpacity(std::shared_ptr<Core::Elements::ElementBase> elt)
    : element(std::move(elt))
{
}

void ActionDecreaseEltOpacity::StartAction()
{
    ActionBase::StartAction();
    const auto elt = element.lock();
    m_DoAction = elt && (dynamic_cast<const Core::Elements::ElementLineBase*>(elt.get()) != nullptr ||
                         Skins::IsKindOf(elt.get(), "ElementCircle"));
}

bool ActionDecreaseEltOpacity::Update_LL()
{
    const auto elt = element.lock();
    if (!m_DoAction || !elt || !elt->m_SkinBase) {
        return false;
    }
    const auto& skin = elt->m_SkinBase;
    // m_Prec is negative until the first write, so the first step skips this test.
    if (m_Prec >= 0.0f && skin->GetColorA() != m_Prec) {
        // Another effect owns the alpha now.
        return false;
    }
    const float f = std::exp(-(Platform::Core::Time::time() - elt->m_TimeOfCreation) / 1.5f);
    const float alpha = 0.85f * f + 0.15f;
    skin->SetColorA(alpha);
    m_Prec = alpha;
    // The exponential only approaches 0.15, so the fade counts as done within 0.001 of it.
    return alpha > 0.151f;
}

void ActionDecreaseEltOpacity::EndAction()
{
    m_DoAction = false;
    ActionBase::EndAction();
}

} // namespace Mirabon::Zovudedu::Actions
