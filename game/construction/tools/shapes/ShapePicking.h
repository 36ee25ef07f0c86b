#pragma once
// What the shape power tools pick: on an emitted tap or drag start, the shape
// of one class nearest to where the finger went down, within 20 units,
// targets left out.

#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Core::Rules {

class ShapePicking {
public:
    static constexpr float PickDistance = 20.0f;

    // None unless this frame emits such an event over such a shape.
    static std::shared_ptr<Elements::ElementBase> PickedShape(const std::string& className);
};

} // namespace Mirabon::Zovudedu::Core::Rules
