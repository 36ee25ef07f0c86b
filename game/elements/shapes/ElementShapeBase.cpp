#include "game/elements/shapes/ElementShapeBase.h"

namespace Mirabon::Zovudedu::Core::Elements {

std::shared_ptr<ElementBase> ElementShapeBase::Clone() const
{
    auto clone = Make<ElementShapeBase>();
    clone->Copy(static_cast<const ElementArea&>(*this));
    return clone;
}

} // namespace Mirabon::Zovudedu::Core::Elements
