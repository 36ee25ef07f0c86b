/*
 * Sends a sparkle along an element's shape by wrapping an ActionParticlesMagic. StartAction turns
 * the shape's points into pixels, puts them in travel order and gives the list to the mover;
 * updates, the end and the position queries are then passed on to it. A shape with fewer than two
 * points creates no mover.
 */
#include "game/proofs/effects/drawing/ActionDrawEltParticle.h"

#include "game/elements/ElementBase.h"
#include "game/foundation/actions/ActionParticlesMagic.h"
#include "game/foundation/utilities/GUIUtility.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Actions {

using Utilities::GUIUtility;

// Any negative sense becomes -1; everything else, zero included, becomes 1.
ActionDrawEltParticle::ActionDrawEltParticle(std::shared_ptr<Core::Elements::ElementBase> elt, float duration,
                                             int sense)
    : m_Duration(duration), element(std::move(elt)), m_Sens(sense < 0 ? -1 : 1)
{
}

void ActionDrawEltParticle::StartAction()
{
    ActionBase::StartAction();
    m_Running = false;
    auto shape = element ? element->GetPntShape() : std::nullopt;
    if (!shape || shape->size() < 2) {
        return;
    }
    // The shape's own list becomes the path, turned into pixels in place.
    m_LPnt = std::make_shared<std::vector<Vector2>>(std::move(*shape));
    GUIUtility::AdaptRealToScreen(*m_LPnt);
    // The mover is given no direction, so the order of the list alone decides where the sparkle
    // starts. It has to be settled before the mover starts.
    if (m_Sens < 0) {
        std::reverse(m_LPnt->begin(), m_LPnt->end());
    }
    m_ActP = std::make_shared<ActionParticlesMagic>(m_LPnt, m_Duration);
    // SetParticle may have been called before there was a mover, so the remembered choice is
    // handed over here; later calls reach the mover directly.
    m_ActP->drawParticle = m_DrawParticle;
    m_ActP->StartAction();
    m_Running = true;
}

bool ActionDrawEltParticle::Update_LL()
{
    if (!m_ActP) {
        Platform::Core::Log((element ? element->GetClassName() : std::string("none")) +
                            "  return null Point shape list");
        m_Running = false;
        return false;
    }
    if (!m_ActP->Update()) {
        m_Running = false;
        return false;
    }
    return true;
}

void ActionDrawEltParticle::EndAction()
{
    m_Running = false;
    if (m_ActP) {
        m_ActP->EndAction();
    }
}

Platform::Core::Vector2 ActionDrawEltParticle::GetRealPos() const
{
    return m_ActP ? m_ActP->GetRealPos() : Vector2{};
}

Platform::Core::Vector2 ActionDrawEltParticle::GetRealPosPrec() const
{
    return m_ActP ? m_ActP->GetRealPosPrec() : Vector2{};
}

Platform::Core::Vector2 ActionDrawEltParticle::GetScreenPos() const
{
    return m_ActP ? m_ActP->GetScreenPos() : Vector2{};
}

void ActionDrawEltParticle::SetParticle(bool draw)
{
    m_DrawParticle = draw;
    if (m_ActP) {
        m_ActP->SetParticle(draw);
    }
}

} // namespace Mirabon::Zovudedu::Actions
