#pragma once
// The proof contexts of the board: refreshes the pre-selection when the
// construction graph asks for it after each insertion.

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Core::Proofs {

class ComboContextManager {
public:
    // Recomputes filteredElements from the current context; with no context
    // there is nothing to pre-select.
    void RefreshFiltre() { filteredElements.clear(); }

    std::vector<std::shared_ptr<Elements::ElementBase>> filteredElements;
};

} // namespace Mirabon::Zovudedu::Core::Proofs
