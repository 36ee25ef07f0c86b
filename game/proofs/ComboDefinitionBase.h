#pragma once
// One proof definition of the bank: it tests the tapped node list after every
// accepted tap, shows what it recognises and applies its effect when the proof
// is complete.

#include "game/proofs/ComboInputManager.h"

#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementShapeBase;
}

namespace Mirabon::Zovudedu::Core::Proofs {

class ComboDefinitionBase {
public:
    enum class CbState { NotValid = 0, Valid = 1, Finished = 2 };
    using Nodes = std::vector<std::shared_ptr<ComboInputManager::ComboNode>>;

    virtual ~ComboDefinitionBase() = default;

    virtual CbState TestInput(Nodes& nodes)
    {
        (void)nodes;
        return CbState::Valid;
    }
    virtual void ShowInput(Nodes& nodes) { (void)nodes; }
    virtual void ApplyEffect(Nodes& nodes) { (void)nodes; }
};

// A definition that proves a stronger shape on the corners of a source shape.
class ComboDefinitionShape : public ComboDefinitionBase {
public:
    std::shared_ptr<Elements::ElementShapeBase> m_ShapeBase;
};

} // namespace Mirabon::Zovudedu::Core::Proofs
