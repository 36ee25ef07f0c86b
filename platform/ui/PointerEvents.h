#pragma once
// What the canvas tells components about the pointer beyond plain control clicks:
// a click on an object, and the start, moves and end of a drag. A press reaches
// the nearest object on the way up from the graphic under it whose components
// take the event; a drag starts once the pointer has moved beyond the drag
// threshold while pressed. A release ends the drag after the click it produces,
// so that a handler sees that click while the drag still runs; a cancelled touch
// ends it without a click.

#include "platform/core/Vector2.h"

namespace Platform::Ui {

struct PointerEventData {
    Core::Vector2 position;      // screen pixels, y down
    Core::Vector2 pressPosition; // where the press began
    Core::Vector2 delta;         // movement since the last event
    bool dragging = false;
};

// Pixels the pointer moves while pressed before a drag begins.
inline constexpr float kDragThreshold = 10.0f;

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

} // namespace Platform::Ui
