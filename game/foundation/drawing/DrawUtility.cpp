/*
 * Reduces shapes to textured rectangles drawn through the GUI. Points become rects, while lines,
 * half-lines and circles become one or more segments that all end in DrawSegment_LL. That function
 * converts the end points to screen units, rotates the GUI matrix and draws a horizontal strip.
 * The shared point texture is loaded on first use and stands in when the caller gives no texture.
 */
#include "game/foundation/drawing/DrawUtility.h"

#include "game/foundation/utilities/GUIUtility.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

#include <cmath>

namespace Mirabon::Zovudedu::Utilities {

using Platform::Gui::GUI;

namespace {
constexpr float kRad2Deg = 57.29578f;
constexpr float kTwoPi = 6.2831853f;
} // namespace

// Called at the start of the drawing functions that use the texture. A failed load leaves the
// pointer null, so the next call tries again.
void DrawUtility::EnsureTexture()
{
    if (!pointTexture) {
        pointTexture = Platform::Render::Texture::Load("Images/Fx/DrawLine");
        if (pointTexture) {
            // Segments use texture coordinates beyond 1, which tile only in repeat mode.
            pointTexture->SetWrapMode(Platform::Render::TextureWrapMode::Repeat);
        }
    }
}

Rect DrawUtility::AdaptRect(Rect r, AdaptMode mode)
{
    switch (mode) {
    case AdaptMode::No:
        return r;
    case AdaptMode::AdaptWidth:
        return GUIUtility::AdaptToScreenR(r, true);
    // AdaptHeight and AdaptScreen are treated alike here and in AdaptPoint.
    default:
        return GUIUtility::AdaptToScreenR(r, false);
    }
}

Vector2 DrawUtility::AdaptPoint(Vector2 p, AdaptMode mode)
{
    switch (mode) {
    case AdaptMode::No:
        return p;
    case AdaptMode::AdaptWidth:
        return GUIUtility::AdaptToScreen(p, true);
    default:
        return GUIUtility::AdaptToScreen(p, false);
    }
}

// The rect starts half a size up and left of the centre: centre (50, 50) with size 10 gives (45,
// 45, 10, 10). Size is scaled along with the position.
void DrawUtility::DrawPoint(Vector2 centre, float size, Color colour, AdaptMode mode)
{
    DrawRect({centre.x - size / 2.0f, centre.y - size / 2.0f, size, size}, colour, mode);
}

void DrawUtility::DrawRect(Rect r, Color colour, AdaptMode mode)
{
    EnsureTexture();
    const Color saved = GUI::color();
    GUI::SetColor(colour);
    GUI::DrawTexture(AdaptRect(r, mode), pointTexture);
    GUI::SetColor(saved);
}

// Passing the width as the end border adds half a width at both ends, so segments that meet at a
// corner overlap.
void DrawUtility::DrawSegment(Vector2 p1, Vector2 p2, float width, Color colour, AdaptMode mode)
{
    DrawSegment_LL(p1, p2, width, width, colour, nullptr, mode, 0.0f, -1.0f);
}

void DrawUtility::DrawTexture(Vector2 p1, Vector2 p2, float width, const TexturePtr& texture, float textureWidth)
{
    DrawSegment_LL(p1, p2, width, width, Color::white(), texture, AdaptMode::AdaptWidth, 0.0f, textureWidth);
}

void DrawUtility::DrawSegment_LL(Vector2 p1, Vector2 p2, float width, float borderAtEnd, Color colour,
                                 const TexturePtr& texture, AdaptMode mode, float decal, float textureWidth)
{
    EnsureTexture();
    // Both ends are converted before the angle and length are measured, so these are in screen
    // units like the width.
    const Vector2 a = AdaptPoint(p1, mode);
    const Vector2 b = AdaptPoint(p2, mode);
    const TexturePtr& tex = texture ? texture : pointTexture;
    if (!tex) {
        return;
    }
    // -1 stands for the texture's own width, which makes one repeat per texture width in pixels.
    if (textureWidth == -1.0f) {
        textureWidth = static_cast<float>(tex->width());
    }
    // atan2 gives radians, but the GUI rotation takes degrees.
    const float angle = std::atan2(b.y - a.y, b.x - a.x) * kRad2Deg;
    const auto savedMatrix = GUI::matrix();
    const Color savedColour = GUI::color();
    // Turning about the first point lets the strip be laid out flat from there, whatever the
    // segment's direction.
    GUI::RotateAroundPivot(angle, a);
    // From (0, 0) to (100, 0) with a border of 4, the strip starts at x = -2 and is 104 long. On a
    // texture 32 wide that makes 3.25 repeats.
    const float length = (a - b).magnitude() + borderAtEnd;
    GUI::SetColor(colour);
    // The texture repeats along the segment, once per texture width, shifted by the decal.
    GUI::DrawTextureWithTexCoords({a.x - borderAtEnd / 2.0f, a.y - width / 2.0f, length, width}, tex,
                                  {decal, 0.0f, length / textureWidth, 1.0f});
    GUI::SetColor(savedColour);
    GUI::SetMatrix(savedMatrix);
}

// Goes on past p2 by a screen width, measured in the units of the points. With a width of 1000,
// (0, 0) to (3, 4) has length 5 and ends at (603, 804).
void DrawUtility::DrawHalfLine(Vector2 p1, Vector2 p2, float width, Color colour, AdaptMode mode)
{
    const Vector2 d = p2 - p1;
    const float len = d.magnitude();
    // Equal points give no direction and would divide by zero, so only the dot at that place is
    // drawn.
    if (len <= 0.0f) {
        DrawSegment(p1, p2, width, colour, mode);
        return;
    }
    DrawSegment(p1, p2 + d * (GUIUtility::IpadScreen().x / len), width, colour, mode);
}

void DrawUtility::DrawLine(Vector2 p1, Vector2 p2, float width, Color colour, AdaptMode mode)
{
    const Vector2 d = p2 - p1;
    const float len = d.magnitude();
    if (len <= 0.0f) {
        DrawSegment(p1, p2, width, colour, mode);
        return;
    }
    // The same extension is applied at both ends, so the line passes through both points and
    // beyond.
    const float k = GUIUtility::IpadScreen().x / len;
    DrawSegment(p1 - d * k, p2 + d * k, width, colour, mode);
}

void DrawUtility::DrawCircle(Vector2 centre, float radius, float width, Color colour, AdaptMode mode, float fraction)
{
    DrawCircle_LL(centre, radius, width, colour, mode, fraction, nullptr, -1.0f);
}

void DrawUtility::DrawCircle(Vector2 centre, float radius, float width, const TexturePtr& texture, float textureWidth)
{
    DrawCircle_LL(centre, radius, width, Color::white(), AdaptMode::AdaptWidth, 1.0f, texture, textureWidth);
}

// Counts the starting point too. Radius 10 gives 11 vertices for a full circle, so ten chords
// close it; a fraction of 0.5 gives 5.5, cut to 5, so four chords.
int DrawUtility::CircleVertexCount(float radius, float fraction)
{
    const int n = static_cast<int>(std::ceil(radius));
    return static_cast<int>(static_cast<float>(n + 1) * fraction);
}

void DrawUtility::DrawCircle_LL(Vector2 centre, float radius, float width, Color colour, AdaptMode mode, float fraction,
                                const TexturePtr& texture, float textureWidth)
{
    // One chord per unit of radius; a radius of 0 or less has no chord to draw.
    const int n = static_cast<int>(std::ceil(radius));
    if (n <= 0) {
        return;
    }
    const int vertices = CircleVertexCount(radius, fraction);
    float decal = 0.0f;
    // The arc starts to the right of the centre, at angle 0.
    Vector2 previous = centre + Vector2{radius, 0.0f};
    for (int i = 1; i < vertices; ++i) {
        // The step depends on the full circle's chord count, so a smaller fraction shortens the
        // arc without changing its chord spacing.
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
        const Vector2 current = centre + Vector2{std::cos(a), std::sin(a)} * radius;
        // The border of 0.5 makes neighbouring chords overlap slightly at their joints.
        DrawSegment_LL(previous, current, width, 0.5f, colour, texture, mode, decal, -1.0f);
        decal += (current - previous).magnitude() / textureWidth;
        previous = current;
    }
}

} // namespace Mirabon::Zovudedu::Utilities
