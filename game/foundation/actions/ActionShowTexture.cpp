/*
 * Turns elapsed frame time into a position, alpha, zoom and rotation, and draws the texture with
 * them. The constructors all go through Create, which sets up a first and a last key point in
 * m_LPosTarget. StartAction stamps the start, Update_LL works out the current state from the keys,
 * and OnGUI draws whatever state was last stored, which before the first step is the one from
 * construction. A null m_Tex means the action is over: both hooks then return false.
 */
#include "game/foundation/actions/ActionShowTexture.h"

#include "game/foundation/utilities/GUIUtility.h"

#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Time;
using Platform::Gui::GUI;
using Utilities::GUIUtility;
using Utilities::InterpolationUtility;

namespace {
constexpr const char* kBlendShader = "Anims/Shader/ActionShowTextureBlend";
constexpr Color kNoColour{0.0f, 0.0f, 0.0f, 0.0f};
// Compares the squared length with a tiny limit instead of testing for exact zeros. Alpha counts
// too, so opaque black (0, 0, 0, 1) gives 1 and is a colour of its own.
bool IsZero(Color c)
{
    return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f;
}
} // namespace

ActionShowTexture::ActionShowTexture(Vector2 position, Vector2 zoom, TexturePtr texture, float seconds)
{
    Create(position, position, zoom, std::move(texture), seconds, kNoColour);
}

ActionShowTexture::ActionShowTexture(Vector2 position, Vector2 zoom, TexturePtr texture, float seconds, Color colour)
{
    Create(position, position, zoom, std::move(texture), seconds, colour);
}

ActionShowTexture::ActionShowTexture(Rect rect, TexturePtr texture, float seconds, Color colour)
{
    // Worked out in a statement of its own because the next one moves the texture away, and the
    // order in which arguments are evaluated is not fixed.
    const Vector2 zoom = ZoomFor(rect, texture);
    Create({rect.x, rect.y}, {rect.x, rect.y}, zoom, std::move(texture), seconds, colour);
}

ActionShowTexture::ActionShowTexture(Rect from, Rect to, TexturePtr texture, float seconds, Color colour)
{
    const Vector2 zoomFrom = ZoomFor(from, texture);
    const Vector2 zoomTo = ZoomFor(to, texture);
    Create({from.x, from.y}, {to.x, to.y}, zoomFrom, std::move(texture), seconds, colour);
    // Create gives both keys the same zoom, so the last one is replaced afterwards. An 8 by 8
    // texture going from 16 by 16 to 48 by 32 zooms from (2, 2) to (6, 4).
    m_LPosTarget.back().zoom = zoomTo;
}

ActionShowTexture::ActionShowTexture(Vector2 start, Vector2 end, Vector2 zoom, TexturePtr texture, float seconds,
                                     bool pingPong)
{
    Create(start, end, zoom, std::move(texture), seconds, kNoColour);
    m_IsPingPong = pingPong;
}

ActionShowTexture::ActionShowTexture(Vector2 start, Vector2 end, Vector2 circleCenter, float radius,
                                     float halfSweepAngle, float startAngle, Vector2 zoom, TexturePtr texture,
                                     float seconds, bool pingPong)
{
    Create(start, end, zoom, std::move(texture), seconds, kNoColour);
    m_IsPingPong = pingPong;
    // On the arc the start and end points no longer steer the position, but the keys made from
    // them still drive alpha, zoom and rotation.
    if (radius != 0.0f) {
        m_IsCircleMotion = true;
        m_CenterPos = circleCenter;
        m_CircleRadius = radius;
        m_CircleAngle = halfSweepAngle;
        m_StartAngle = startAngle;
    }
}

ActionShowTexture::ActionShowTexture(Vector2 position, Vector2 zoom, float startAlpha, float endAlpha,
                                     TexturePtr texture, float seconds, bool pingPong)
{
    Create(position, position, zoom, std::move(texture), seconds, kNoColour);
    m_IsPingPong = pingPong;
    m_LPosTarget.front().alpha = startAlpha;
    // Lets a GUI pass that comes before the first step draw with the starting alpha instead of the
    // 1 set by Create.
    m_Alpha = startAlpha;
    m_LPosTarget.back().alpha = endAlpha;
}

// The zoom is the rect's size measured in textures: 16 pixels across an 8 pixel texture give 2.
// The size test also keeps the division away from zero.
Vector2 ActionShowTexture::ZoomFor(Rect rect, const TexturePtr& texture)
{
    // Without a texture the action ends at its first step; any zoom will do.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) {
        return {1.0f, 1.0f};
    }
    return {rect.width / static_cast<float>(texture->width()), rect.height / static_cast<float>(texture->height())};
}

// Replaces the key points with exactly two, at time 0 and at the full duration. The ping-pong,
// circle and easing settings are left alone, so calling this on an existing action keeps them.
void ActionShowTexture::Create(Vector2 start, Vector2 end, Vector2 zoom, TexturePtr texture, float seconds,
                               Color colour)
{
    m_Pos = start;
    m_Zoom = zoom;
    m_Tex = std::move(texture);
    m_Alpha = 1.0f;
    m_TextColor = colour;
    m_MvtDuration = seconds;
    m_TotalDuration = seconds;
    m_LPosTarget.clear();
    m_LPosTarget.emplace_back(start, m_Zoom, 0.0f, 1.0f, 0.0f, false);
    m_LPosTarget.emplace_back(end, m_Zoom, seconds, 1.0f, 0.0f, false);
    // Has to follow the assignment of m_Tex, which it hands to the new material.
    LoadTexture();
}

void ActionShowTexture::LoadTexture()
{
    m_TexMat = std::make_shared<Platform::Render::Material>(kBlendShader);
    m_TexMat->SetMainTexture(m_Tex);
}

// Keys in between keep their alpha. m_Alpha itself changes at the next step, not here.
void ActionShowTexture::SetAlphaValues(float first, float last)
{
    if (m_LPosTarget.empty()) {
        return;
    }
    m_LPosTarget.front().alpha = first;
    m_LPosTarget.back().alpha = last;
}

// The first key is replaced whole, which puts its alpha back to 1; a different starting alpha has
// to be set after this call.
void ActionShowTexture::SetStartingPos(Vector2 position)
{
    if (m_LPosTarget.empty()) {
        m_LPosTarget.emplace_back(position, 0.0f, 1.0f);
    } else {
        m_LPosTarget.front() = PosTarget(position, 0.0f, 1.0f);
    }
    m_Pos = position;
}

void ActionShowTexture::StartAction()
{
    ActionBase::StartAction();
    m_StartTime = Time::time();
}

// Returns false once the action is over. Reaching the duration ends it before anything is
// computed, so the state of the previous step remains and the end key is not placed exactly.
bool ActionShowTexture::Update_LL()
{
    if (!m_Tex) {
        return false;
    }
    const float now = Time::time();
    float elapsed = now - m_StartTime;
    if (elapsed >= m_TotalDuration) {
        if (!m_IsPingPong) {
            return false;
        }
        // The new leg starts at the current time and any overshoot is dropped, so a long gap
        // between steps counts as one turn, however many durations it spans.
        m_StartTime = now;
        elapsed = 0.0f;
        if (m_LPosTarget.size() < 2) {
            return true;
        }
        // The end keys trade places with their alpha, zoom and rotation, then get their times back
        // so that the list still runs from 0 to the duration. Keys in between keep their order and
        // times.
        std::swap(m_LPosTarget.front(), m_LPosTarget.back());
        m_LPosTarget.front().time = 0.0f;
        m_LPosTarget.back().time = m_MvtDuration;
        m_Pos = m_LPosTarget.front().position;
        m_Alpha = m_LPosTarget.front().alpha;
        m_Zoom = m_LPosTarget.front().zoom;
    }

    // A caller that emptied the key points keeps the texture as it is.
    if (m_LPosTarget.size() < 2) {
        return true;
    }
    // Easing bends the time, not the values: with QuadEaseIn, 1 s of 2 becomes 0.5 s, a quarter of
    // the way.
    const float keyTime = InterpolationUtility::Interpol(m_InterpolEq, elapsed, 0.0f, m_TotalDuration, m_TotalDuration);
    const auto seg = PosTarget::FindSegment(m_LPosTarget, keyTime);
    // Reading the key at index + 1 relies on the check above for at least two keys.
    const PosTarget& a = m_LPosTarget[static_cast<size_t>(seg.index)];
    const PosTarget& b = m_LPosTarget[static_cast<size_t>(seg.index) + 1];
    const float f = seg.fraction;
    if (m_IsCircleMotion) {
        // The arc follows the plain elapsed time, not the eased one. A duration of 0 goes straight
        // to the end instead of dividing by it.
        const float progress = m_MvtDuration > 0.0f ? std::min(elapsed / m_MvtDuration, 1.0f) : 1.0f;
        // The sweep is twice m_CircleAngle, in radians, so pi makes a full turn.
        const float angle = m_StartAngle + m_CircleAngle * 2.0f * progress;
        // The sine is subtracted because y grows downwards: a quarter turn from angle 0 about
        // (128, 128) with radius 50 is at (128, 78), above the centre.
        m_Pos = {m_CenterPos.x + m_CircleRadius * std::cos(angle), m_CenterPos.y - m_CircleRadius * std::sin(angle)};
    } else {
        m_Pos = Vector2::LerpUnclamped(a.position, b.position, f);
    }
    m_Alpha = a.alpha + (b.alpha - a.alpha) * f;
    m_Zoom = Vector2::LerpUnclamped(a.zoom, b.zoom, f);
    // Rotation is not blended; it holds the value of the segment's first key and jumps at the next
    // one. A value written to m_RotAngle from outside lasts until this line runs.
    m_RotAngle = a.angleRotation;
    m_RotOnCenter = a.rotateArountCenter;
    return true;
}

Rect ActionShowTexture::DrawnRect() const
{
    if (!m_Tex) {
        return {};
    }
    const Vector2 size{m_Zoom.x * static_cast<float>(m_Tex->width()), m_Zoom.y * static_cast<float>(m_Tex->height())};
    // With centring, m_Pos is the middle: 32 by 32 at (128, 128) starts at (112, 112).
    const Vector2 topLeft = m_DoPosCenteredZoom ? m_Pos - size / 2.0f : m_Pos;
    const Rect rect(topLeft.x, topLeft.y, size.x, size.y);
    return m_DoAdaptToScreen ? GUIUtility::AdaptToScreenR(rect, false) : rect;
}

bool ActionShowTexture::OnGUI()
{
    if (!m_Tex) {
        return false;
    }
    const Rect rect = DrawnRect();
    const Color savedColour = GUI::color();
    Color colour = IsZero(m_TextColor) ? savedColour : m_TextColor;
    // The key alpha replaces the alpha of either colour and is not multiplied with it.
    colour.a = m_Alpha;
    GUI::SetColor(colour);
    if (m_TexMat) {
        m_TexMat->SetColor("_Color", colour);
    }
    const auto savedMatrix = GUI::matrix();
    if (m_RotAngle != 0.0f) {
        // The pivot comes from the rect as drawn, after any adapting to the screen, so the texture
        // turns about its visible centre or corner.
        const Vector2 pivot =
            m_RotOnCenter ? Vector2{rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f} : Vector2{rect.x, rect.y};
        GUI::RotateAroundPivot(m_RotAngle, pivot);
    }
    // The tint reaches the pixels once, through the material's colour.
    GUI::DrawTexture(rect, m_Tex, m_ImgSrcRect, 0, 0, 0, 0, Color::white(), m_TexMat);
    // Matrix and colour are shared GUI state; left changed, they would affect whatever draws next.
    GUI::SetMatrix(savedMatrix);
    GUI::SetColor(savedColour);
    return true;
}

// To run again, the action needs a texture through Create and then StartAction.
void ActionShowTexture::EndAction()
{
    m_Tex = nullptr;
}

} // namespace Mirabon::Zovudedu::Actions
