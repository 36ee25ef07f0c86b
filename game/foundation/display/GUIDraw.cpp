/*
 * Draws each shape by stretching one white texture over a rectangle and tinting it with the GUI
 * colour. A point is a square, a line is a rotated rectangle and a circle is a closed chain of
 * lines. The GUI colour and matrix are shared state, so each call puts back what it changed.
 */
#include "game/foundation/display/GUIDraw.h"

#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

#include <cmath>

namespace Mirabon::Zovudedu::Display {

using Platform::Gui::GUI;

void GUIDraw::EnsureTexture()
{
    if (!m_TexWhite) {
        m_TexWhite = Platform::Render::Texture::Load("Std/Tex/Simple/White64");
    }
}

void GUIDraw::DrawPnt(Vector2 where, float width, Color colour)
{
    DrawRect({where.x - width / 2.0f, where.y - width / 2.0f, width, width}, colour);
}

void GUIDraw::DrawRect(Rect rect, Color colour)
{
    EnsureTexture();
    const Color saved = GUI::color();
    GUI::SetColor(colour);
    GUI::DrawTexture(rect, m_TexWhite);
    GUI::SetColor(saved);
}

void GUIDraw::DrawLine(Vector2 p1, Vector2 p2, float width, Color colour)
{
    EnsureTexture();
    // The factor turns radians into degrees. Equal points give an angle of 0, and the line becomes
    // a square of its width.
    const float angle = std::atan2(p2.y - p1.y, p2.x - p1.x) * 57.29578f;
    const auto savedMatrix = GUI::matrix();
    const Color savedColour = GUI::color();
    if (angle != 0.0f) {
        GUI::RotateAroundPivot(angle, p1);
    }
    GUI::SetColor(colour);
    // The bar is laid out level from p1 and turned by the matrix. It reaches half a width past
    // both ends: from x = 0 to 10 with width 2 it covers -1 to 11.
    GUI::DrawTexture({p1.x - width / 2.0f, p1.y - width / 2.0f, (p1 - p2).magnitude() + width, width}, m_TexWhite);
    GUI::SetMatrix(savedMatrix);
    GUI::SetColor(savedColour);
}

void GUIDraw::DrawCircle(Vector2 centre, float radius, float width, Color colour)
{
    // Larger circles get more segments: a radius of 20.5 gives 21.
    const int n = static_cast<int>(std::ceil(radius));
    if (n <= 0) {
        return;
    }
    Vector2 previous = centre + Vector2{radius, 0.0f};
    for (int i = 1; i <= n; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        const Vector2 current = centre + Vector2{std::cos(a), std::sin(a)} * radius;
        DrawLine(previous, current, width, colour);
        previous = current;
    }
}

} // namespace Mirabon::Zovudedu::Display
