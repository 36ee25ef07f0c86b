#pragma once
// The proof contexts of the board. So far only the refresh of the pre-selection
// that the construction graph asks for after each insertion; the contexts that
// choose what to pre-select come with the proof engine.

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
