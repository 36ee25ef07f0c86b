#pragma once
// Two angle markers of equal whole degrees at the ends of one side make the
// triangle they close isosceles. Every angle tap runs the application, which
// makes the real test.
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

class ComboDefinitionAngleIso : public ComboDefinitionShape {
public:
    CbState TestInput(Nodes& nodes) override;
    void ApplyEffect(Nodes& nodes) override;

    bool IsIso(const Nodes& nodes);
    // The corners the last IsIso found: the two vertices, then the apex when the
    // free sides meet.
    std::vector<Platform::Core::Vector2> m_LPnt;
};

} // namespace Mirabon::Zovudedu::Core::Proofs
