#pragma once
// A direction marker on a line. So far only its place and direction, made on a
// line for the editor; its look, drawing and holder come with the markers.

#include "game/elements/ElementBase.h"

namespace Mirabon::Zovudedu::Core::Elements {

class ElementLineBase;

class ElementMacaron : public ElementBase {
public:
    ElementMacaron() = default;
    // At a random place between the line's two points, along its direction. Not
    // yet in the graph: the caller inserts it.
    explicit ElementMacaron(const ElementLineBase& line);

    std::shared_ptr<ElementBase> Clone() const override;
    void Copy(const ElementBase& other) override;
    // Moves the marker to the place.
    void SetPos(Vector2 pos) { m_Pnt = pos; }

    Vector2 m_Pnt;
    Vector2 m_Direction;
};

} // namespace Mirabon::Zovudedu::Core::Elements
