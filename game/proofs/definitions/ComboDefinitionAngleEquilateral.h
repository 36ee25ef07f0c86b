#pragma once
// Three 60 degree markers whose bisectors cancel out make the triangle on their
// vertices equilateral; a running isosceles morph of it is upgraded in flight.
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

class ComboDefinitionAngleEquilateral : public ComboDefinitionShape {
public:
    CbState TestInput(Nodes& nodes) override;
    void ApplyEffect(Nodes& nodes) override;

    void ShowInput(Nodes& nodes) override { (void)nodes; }
    bool IsEquilateral(const Nodes& nodes) const;
};

} // namespace Mirabon::Zovudedu::Core::Proofs
