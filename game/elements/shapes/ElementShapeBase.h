#pragma once
// The base of the shape kinds: an area that the board recognised as a shape. It
// tells whether its defining markers are all on the board.

#include "game/elements/kinds/ElementArea.h"

namespace Mirabon::Zovudedu::Core::Elements {

class ElementShapeBase : public ElementArea {
public:
    using ElementArea::ElementArea;

    std::shared_ptr<ElementBase> Clone() const override;
    // The base kind needs no markers.
    virtual bool AllMyPropertiesArePresent() const { return true; }
};

} // namespace Mirabon::Zovudedu::Core::Elements
