/*
 * Converts a stored viewport point to a world position on every update, so the object follows its
 * camera. With the safe area in use, Start clamps the stored point once, and later changes to the
 * point or the screen are not clamped.
 */
#include "game/foundation/display/GUIAnchor.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/screen/Screen.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Display {

using Platform::Core::Vector3;
using Platform::Screen::Screen;

Vector3 GUIAnchor::ClampToSafeArea(Vector3 p, float maximumSafeMarginX)
{
    // The platform's safe area is measured from the left and bottom edges.
    const auto safe = Screen::safeArea();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // The left inset counts only up to the given maximum: 100 of 1000 pixels would be 0.1, but a
    // maximum of 0.032 wins. The right edge has no such limit.
    const float xmin = std::min(safe.x / w, maximumSafeMarginX);
    const float xmax = (safe.x + safe.width) / w;
    p.x = p.x < xmin ? xmin : std::min(p.x, xmax);
    float t = 1.0f - p.y;
    const float tmin = safe.y / h;
    const float tmax = (safe.y + safe.height) / h;
    t = t < tmin ? tmin : std::min(t, tmax);
    p.y = 1.0f - t;
    return p;
}

void GUIAnchor::Start()
{
    if (useSafeArea) {
        m_ViewportPosition = ClampToSafeArea(m_ViewportPosition, maximumSafeMarginX);
    }
}

void GUIAnchor::Update()
{
    // Without a camera the object stays where it is.
    if (m_Cam) {
        transform().SetPosition(m_Cam->ViewportToWorldPoint(m_ViewportPosition));
    }
}

} // namespace Mirabon::Zovudedu::Display
