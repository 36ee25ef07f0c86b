#pragma once
// Four right angles whose bisectors cancel out make the rhombus on their
// vertices a square.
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

class ComboDefinitionSquareFromAngle : public ComboDefinitionShape {
public:
    CbState TestInput(Nodes& nodes) override;
    void ApplyEffect(Nodes& nodes) override;

    bool IsASquare(const Nodes& nodes) const;
};

} // namespace Mirabon::Zovudedu::Core::Proofs
