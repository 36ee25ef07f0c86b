#pragma once
// Base of the components that place the direct children of their object: the
// padding inside the object's rectangle, and the children it places (active ones
// with a rect transform, in sibling order). The placing runs late in every frame,
// after the frame's changes, and at once on Rebuild.

#include "platform/engine/Component.h"

#include <vector>

namespace Platform::Ui {

class RectTransform;

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Engine::Component {
public:
    RectOffset padding() const { return m_Padding; }
    void SetPadding(RectOffset p) { m_Padding = p; }

    // Places the children now.
    virtual void Rebuild() = 0;
    void LateUpdate() override { Rebuild(); }

protected:
    std::vector<RectTransform*> RectChildren() const;
    // Puts a child's upper left corner at (x, y) below the object's upper left
    // corner (y grows downwards) with the given size.
    static void Place(RectTransform& child, float x, float y, float width, float height);

private:
    RectOffset m_Padding;
};

} // namespace Platform::Ui
