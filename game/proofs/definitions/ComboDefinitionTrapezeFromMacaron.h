#pragma once
// One pair of same-coloured direction markers on two opposite sides of the
// selected quadrilateral makes it a trapezium, unless both its pairs of sides are
// already known parallel.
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

class ComboDefinitionTrapezeFromMacaron : public ComboDefinitionShape {
public:
    CbState TestInput(Nodes& nodes) override;
    void ApplyEffect(Nodes& nodes) override;

    bool ArePara(const Nodes& nodes);
    // The quadrilateral's corners found by the last test.
    std::vector<std::shared_ptr<Elements::ElementPoint>> points;
};

} // namespace Mirabon::Zovudedu::Core::Proofs
