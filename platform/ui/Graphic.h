#pragma once
// Base of what a canvas draws on a user-interface object: a colour, and whether
// the pointer can hit it. The rectangle comes from the object's rect transform.

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/engine/Component.h"

namespace Platform::Ui {

class RectTransform;

class Graphic : public Engine::Component {
public:
    Core::Color color() const { return m_Color; }
    void SetColor(Core::Color c) { m_Color = c; }
    // Whether a press on the graphic reaches the controls it belongs to.
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool on) { m_RaycastTarget = on; }

    RectTransform* rectTransform() const;

    // Draws in the GUI pass into the screen rect, at the alpha of the canvas groups above.
    virtual void Draw(Core::Rect screenRect, float alpha) const = 0;
    // Draws the part inside the clip rect. By default a graphic wholly inside is
    // drawn and any other is left out; pictures override it to draw their part.
    virtual void DrawClipped(Core::Rect screenRect, Core::Rect clip, float alpha) const;

private:
    Core::Color m_Color = Core::Color::white();
    bool m_RaycastTarget = true;
};

} // namespace Platform::Ui
