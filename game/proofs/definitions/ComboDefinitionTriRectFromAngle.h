#pragma once
// One right angle tapped in the selected triangle makes it a right triangle.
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

class ComboDefinitionTriRectFromAngle : public ComboDefinitionShape {
public:
    CbState TestInput(Nodes& nodes) override;
    void ApplyEffect(Nodes& nodes) override;

    bool IsTriRect(const Nodes& nodes) const;
    static bool ListContainPnt(const std::vector<Platform::Core::Vector2>& points, Platform::Core::Vector2 p);
    // The context triangle of the last application; cleared when one starts.
    std::shared_ptr<Elements::ElementShapeTriBase> m_TriBase;
};

} // namespace Mirabon::Zovudedu::Core::Proofs
