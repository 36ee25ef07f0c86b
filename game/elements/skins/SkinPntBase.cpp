/*
 * Copies a point's look between skins and stamps the time of each change that passes through
 * SetState_LL; drawing is left to derived skins.
 */
#include "game/elements/skins/SkinPntBase.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Skins {

std::shared_ptr<SkinEltBase> SkinPntBase::Clone() const
{
    auto skin = std::make_shared<SkinPntBase>(element);
    // The state is not carried over, so a clone begins at Starter.
    skin->CopyPointSkin(*this);
    return skin;
}

void SkinPntBase::Copy(const SkinBase& other)
{
    SkinEltBase::Copy(other);
    if (const auto* pnt = dynamic_cast<const SkinPntBase*>(&other)) {
        m_IsStoned = pnt->m_IsStoned;
        m_VisualState = pnt->m_VisualState;
    }
}

void SkinPntBase::SetState_LL(State state, bool stoned, VisualState visual)
{
    // A repeated call must not restart the time of the last change.
    if (state == m_SkinState && stoned == m_IsStoned && visual == m_VisualState) {
        return;
    }
    m_SkinState = state;
    m_IsStoned = stoned;
    m_VisualState = visual;
    m_StateStartTime = Platform::Core::Time::time();
}

void SkinPntBase::Draw(Vector2, Vector2) {}

void SkinPntBase::RefreshState()
{
    // Without an element the skin's own state is passed back, which changes nothing.
    SetState_LL(element != nullptr ? element->GetState() : m_SkinState, m_IsStoned, m_VisualState);
}

} // namespace Mirabon::Zovudedu::Skins
