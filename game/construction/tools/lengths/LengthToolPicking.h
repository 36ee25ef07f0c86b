#pragma once
// What the length tools pick: on an emitted tap only, the element of one class
// nearest to where the finger went down, within 20 units, targets left out.

#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Core::Rules {

class LengthToolPicking {
public:
    static constexpr float PickDistance = 20.0f;

    // None unless this frame's event is an emitted tap over such an element.
    static std::shared_ptr<Elements::ElementBase> TappedElement(const std::string& className);
};

} // namespace Mirabon::Zovudedu::Core::Rules
