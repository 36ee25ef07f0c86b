#pragma once
// Four right angles whose bisectors cancel out make the quadrilateral on their
// vertices a rectangle.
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

class ComboDefinitionRectangleFromAngle : public ComboDefinitionShape {
public:
    CbState TestInput(Nodes& nodes) override;
    void ApplyEffect(Nodes& nodes) override;

    bool IsArectangle(const Nodes& nodes) const;
};

} // namespace Mirabon::Zovudedu::Core::Proofs
