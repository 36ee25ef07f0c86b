#pragma once
// Two equal lengths of one colour on the sides of the selected triangle make it isosceles.
// The proof morphs the selected shape into the stronger one, throws lightning
// over the proving lengths and reports its rule to the hints; it answers
// Finished or NotValid, never Valid.

#include "game/proofs/ComboDefinitionBase.h"

#include "platform/core/Vector2.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementShapeTriBase;
}

namespace Mirabon::Zovudedu::Core::Proofs {

class ComboDefinitionLengthIso : public ComboDefinitionShape {
public:
    CbState TestInput(Nodes& nodes) override;
    void ApplyEffect(Nodes& nodes) override;

    bool IsIso(const Nodes& nodes) const;
    static bool ListContainPnt(const std::vector<Platform::Core::Vector2>& points, Platform::Core::Vector2 p);
    // Cleared at the start of each application.
    std::shared_ptr<Elements::ElementShapeTriBase> m_TriBase;
};

} // namespace Mirabon::Zovudedu::Core::Proofs
