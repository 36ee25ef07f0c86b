#include "game/elements/ElementMacaronManager.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/foundation/utilities/InvalidOperationException.h"

#include <algorithm>
#include <map>

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Vector2;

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

bool ElementMacaronManager::MacOwnToLine(const ElementMacaron& marker, const ElementLineBase& line)
{
    // The full straight line through the two points, whatever the line's kind.
    const Vector2 a = line.m_P1;
    const Vector2 b = line.m_P2;
    const Vector2 direction = ElementFunction::Normalize(b - a);
    const bool near = ElementFunction::LineTouchPnt(marker.m_Pnt, a, b, 3.0f);
    return near && ElementFunction::AreParallel(direction, marker.m_Direction);
}

std::vector<std::shared_ptr<ElementMacaron>> ElementMacaronManager::GetLMacOnLine(const ElementLineBase* line) const
{
    if (line == nullptr) {
        throw Utilities::InvalidOperationException("GetLMacOnLine: null line");
    }
    std::vector<std::shared_ptr<ElementMacaron>> list;
    for (const auto& m : m_LMac) {
        if (MacOwnToLine(*m, *line)) {
            list.push_back(m);
        }
    }
    return list;
}

void ElementMacaronManager::Draw()
{
    for (const auto& m : m_LMac) {
        m->Draw();
    }
}

bool ElementMacaronManager::LinesGetSameMacaron(const std::vector<std::shared_ptr<ElementLineBase>>& lines) const
{
    std::map<int, std::size_t> counts;
    for (const auto& line : lines) {
        for (const auto& marker : GetLMacOnLine(line.get())) {
            if (++counts[marker->m_GroupID] >= lines.size()) {
                return true;
            }
        }
    }
    return false;
}

} // namespace Mirabon::Zovudedu::Core::Elements
