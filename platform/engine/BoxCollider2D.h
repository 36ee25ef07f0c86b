#pragma once
// A 2D box on a scene object, used for its bounds: centred on the object's
// position plus the offset, sized by the object's scale. A switched-off collider
// has empty bounds at the object's position, as engines report it.

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

#include <cmath>

namespace Platform::Engine {

class BoxCollider2D : public Component {
public:
    Core::Vector2 offset() const { return m_Offset; }
    void SetOffset(Core::Vector2 o) { m_Offset = o; }
    Core::Vector2 size() const { return m_Size; }
    void SetSize(Core::Vector2 s) { m_Size = s; }
    // A trigger reports the bodies that come into it (Physics2D) and stops none.
    bool isTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger);

    // World-space box; y grows upwards, so (x, y) is the lower-left corner.
    Core::Rect bounds() const
    {
        const Core::Vector3 scale = gameObject() ? transform().lossyScale() : Core::Vector3(1, 1, 1);
        const Core::Vector3 origin = gameObject() ? transform().position() : Core::Vector3();
        const Core::Vector2 centre(origin.x + m_Offset.x * scale.x, origin.y + m_Offset.y * scale.y);
        if (!enabled()) {
            return {centre.x, centre.y, 0.0f, 0.0f};
        }
        const float w = m_Size.x * std::fabs(scale.x);
        const float h = m_Size.y * std::fabs(scale.y);
        return {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    }

private:
    Core::Vector2 m_Offset;
    Core::Vector2 m_Size{1.0f, 1.0f};
    bool m_IsTrigger = false;
};

} // namespace Platform::Engine
