#pragma once
// Two pairs of same-coloured direction markers whose carrier lines close a
// quadrilateral make it a parallelogram.
// It answers Finished or NotValid, never Valid.

#include "game/proofs/ComboDefinitionBase.h"

#include "platform/core/Vector2.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementPoint;
class ElementShapeTriBase;
}

namespace Mirabon::Zovudedu::Core::Proofs {

class ComboDefinitionParallelogram : public ComboDefinitionShape {
public:
    CbState TestInput(Nodes& nodes) override;
    void ApplyEffect(Nodes& nodes) override;

    bool ArePara(const Nodes& nodes);
    // The four corners the last test found.
    std::vector<std::shared_ptr<Elements::ElementPoint>> points;
};

} // namespace Mirabon::Zovudedu::Core::Proofs
