#pragma once
// Three lengths of one colour on the sides of the selected triangle make it equilateral.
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

class ComboDefinitionLengthEquilateral : public ComboDefinitionShape {
public:
    CbState TestInput(Nodes& nodes) override;
    void ShowInput(Nodes& nodes) override { (void)nodes; }
    void ApplyEffect(Nodes& nodes) override;

    bool IsEquilateral(const Nodes& nodes) const;
    static bool ListContainPnt(const std::vector<Platform::Core::Vector2>& points, Platform::Core::Vector2 p);
};

} // namespace Mirabon::Zovudedu::Core::Proofs
