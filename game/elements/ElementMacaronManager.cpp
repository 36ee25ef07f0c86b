#include "game/elements/ElementMacaronManager.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/kinds/ElementMacaron.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Elements {

namespace {

bool OnSameLine(const ElementMacaron& a, const ElementMacaron& b)
{
    return ElementFunction::AreLinesSame(a.m_Pnt, a.m_Pnt + a.m_Direction, b.m_Pnt, b.m_Pnt + b.m_Direction);
}

} // namespace

std::vector<std::shared_ptr<ElementMacaron>>::iterator ElementMacaronManager::Find(const ElementMacaron& marker)
{
    return std::find_if(m_LMac.begin(), m_LMac.end(), [&marker](const std::shared_ptr<ElementMacaron>& m) {
        return m->m_GroupID == marker.m_GroupID && OnSameLine(*m, marker);
    });
}

bool ElementMacaronManager::Add(const std::shared_ptr<ElementMacaron>& marker)
{
    if (!marker || Find(*marker) != m_LMac.end()) {
        return false;
    }
    m_LMac.push_back(marker);
    return true;
}

bool ElementMacaronManager::RemoveElt(const ElementMacaron& marker)
{
    const auto it = Find(marker);
    if (it == m_LMac.end()) {
        return false;
    }
    (*it)->DestroySkin();
    m_LMac.erase(it);
    return true;
}

void ElementMacaronManager::Draw()
{
    for (const auto& m : m_LMac) {
        m->Draw();
    }
}

} // namespace Mirabon::Zovudedu::Core::Elements
