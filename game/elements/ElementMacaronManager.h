#pragma once
// The board's direction markers, apart from the other elements: at most one
// marker of a group on each line.

#include <memory>
#include <stdexcept>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {

class ElementLineBase;
class ElementMacaron;

class ElementMacaronManager {
public:
    // False when a marker of the same group already sits on the same line.
    bool Add(const std::shared_ptr<ElementMacaron>& marker);
    // Removes the marker of the same group on the same line, with its display;
    // false when there is none.
    bool RemoveElt(const ElementMacaron& marker);
    void Draw();
    // The markers on the full line through the line's two points: within 3 units
    // of it and parallel to it within 0.01 radian, either way, in list order.
    // Fails when the line is missing.
    std::vector<std::shared_ptr<ElementMacaron>> GetLMacOnLine(const ElementLineBase* line) const;
    // True when some group's markers lie on every given line (a marker on two of the
    // lines counts for both).
    bool LinesGetSameMacaron(const std::vector<std::shared_ptr<ElementLineBase>>& lines) const;
    static bool MacOwnToLine(const ElementMacaron& marker, const ElementLineBase& line);

    std::vector<std::shared_ptr<ElementMacaron>> m_LMac;
    bool m_DrawElt = true;

private:
    std::vector<std::shared_ptr<ElementMacaron>>::iterator Find(const ElementMacaron& marker);
};

} // namespace Mirabon::Zovudedu::Core::Elements
