#pragma once
// The board's area selector: the selection, the pick radius, the on switch, the
// selection event and the selection of everything.

#include "platform/core/Event.h"

#include <functional>
#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Core::Display {

class SelectorManager {
public:
    using Func = std::function<void()>;

    std::vector<std::shared_ptr<Elements::ElementBase>> m_LEltSelected;
    // Reference units.
    float m_SelectDistance = 50.0f;
    bool m_IsActive = false;
    // After each new selection.
    Platform::Core::Event<> m_OnSelection;

    // Every element of the current board's graph in graph order, each carrier
    // followed by its pieces; the selection event is not raised.
    void SelectAllElements();
};

} // namespace Mirabon::Zovudedu::Core::Display
