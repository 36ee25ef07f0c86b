#include "game/elements/kinds/ElementMacaron.h"

#include "game/elements/kinds/ElementLineBase.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Elements {

ElementMacaron::ElementMacaron(const ElementLineBase& line)
{
    const Vector2 d = line.m_P2 - line.m_P1;
    m_Pnt = line.m_P1 + d * Platform::Core::Random::Range(0.0f, 1.0f);
    m_Direction = d.normalized();
}

std::shared_ptr<ElementBase> ElementMacaron::Clone() const
{
    auto clone = Make<ElementMacaron>();
    clone->Copy(*this);
    clone->m_TimeOfCreation = Platform::Core::Time::time();
    return clone;
}

void ElementMacaron::Copy(const ElementBase& other)
{
    ElementBase::Copy(other);
    if (const auto* mac = dynamic_cast<const ElementMacaron*>(&other); mac && mac != this) {
        m_Pnt = mac->m_Pnt;
        m_Direction = mac->m_Direction;
    }
}

} // namespace Mirabon::Zovudedu::Core::Elements
