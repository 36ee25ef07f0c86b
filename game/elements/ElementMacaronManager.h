#pragma once
// The board's direction markers, apart from the other elements: at most one
// marker of a group on each line.

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {

class ElementMacaron;

class ElementMacaronManager {
public:
    // False when a marker of the same group already sits on the same line.
    bool Add(const std::shared_ptr<ElementMacaron>& marker);
    // Removes the marker of the same group on the same line, with its display;
    // false when there is none.
    bool RemoveElt(const ElementMacaron& marker);
    void Draw();

    std::vector<std::shared_ptr<ElementMacaron>> m_LMac;
    bool m_DrawElt = true;

private:
    std::vector<std::shared_ptr<ElementMacaron>>::iterator Find(const ElementMacaron& marker);
};

} // namespace Mirabon::Zovudedu::Core::Elements
