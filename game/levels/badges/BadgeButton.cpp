/*
 * Draws one badge of the book as a button and decides which part of it takes taps. The constructor
 * fixes the drawing rectangles once from the badge's position and frame, while UpdateInputRect
 * narrows the tap area separately. SetSelected, SetHighlighted and RequestAppearAnim only change
 * state; Draw reads that state and moves the appear animation on by at most one phase per call.
 */
#include "game/levels/badges/BadgeButton.h"

#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/InterpolationUtility.h"

#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

#include <cmath>

namespace Mirabon::Zovudedu::Core::Levels {

using Platform::Core::Rect;
using Platform::Core::Time;
using Platform::Core::Vector2;
using Platform::Gui::GUI;
using Utilities::GUIUtility;
using Utilities::InterpolationUtility;
using TexturePtr = BadgeButton::TexturePtr;

namespace {

// Keeps the centre in place: a 64 by 64 rectangle at the origin scaled by 0.81 becomes 51.84 wide
// and starts at 32 - 25.92 = 6.08.
Rect ScaledAboutCentre(Rect r, float factor)
{
    const Vector2 c = r.center();
    const float w = r.width * factor;
    const float h = r.height * factor;
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

float Width(const TexturePtr& t)
{
    return t ? static_cast<float>(t->width()) : 0.0f;
}
float Height(const TexturePtr& t)
{
    return t ? static_cast<float>(t->height()) : 0.0f;
}

} // namespace

// The badge must not be null, as its frames are read at once. guiRect has to be set before
// GetScreenRect is asked, because the shadow, picture and spiral rectangles all derive from that
// result.
BadgeButton::BadgeButton(std::string name_, Redoriz::BadgePtr badge)
    : Button(std::move(name_)), m_Badge(std::move(badge))
{
    m_NormalTexture = m_Badge->GetTexture();
    m_SelectedTexture = m_Badge->GetSelTexture();

    const Vector2 pos = m_Badge->GetPos();
    const Rect resized =
        GUIUtility::ResizeRectToKeepRatio({pos.x, pos.y, Width(m_NormalTexture), Height(m_NormalTexture)}, true);
    guiRect = Utilities::GUIRect(PixelToPctgScreen({resized.x, resized.y}), resized.size(), {0.0f, 0.0f}, {1.0f, 1.0f});

    greyedTexture = nullptr;
    lockCoinsTexture = nullptr;
    texture = m_NormalTexture;
    clickTexture = m_NormalTexture;
    hasBeenClicked = false;

    m_ShadowTex = Platform::Render::Texture::Load(ShadowTexPath);
    m_HighlightFxTex = Platform::Render::Texture::Load(HighlightFxTexPath);
    const Rect screen = GetScreenRect();
    m_RShadow = {screen.x + 2.0f * GUIUtility::AdaptScreenWidthFactor(),
                 screen.y + 2.0f * GUIUtility::AdaptScreenHeightFactor(), screen.width, screen.height};
    m_RBadgeContent = m_Badge->IsUltimateBadge() ? screen : ScaledAboutCentre(screen, 0.81f);
    m_RSpiral = ScaledAboutCentre(screen, 1.4f);
    m_InputRect = screen;
}

// Starts from the whole rectangle each time, so repeated calls do not shrink it further. For a
// verso 64 pixels wide at x = 270, the left edge moves by 19.2 to 289.2 and the width becomes
// 44.8, so the right edge stays at 334. The shift comes first because it needs the full width.
void BadgeButton::UpdateInputRect()
{
    m_InputRect = GetScreenRect();
    if (!m_Badge->IsRecto()) {
        m_InputRect.x += 0.3f * m_InputRect.width;
        m_InputRect.width *= 0.7f;
    } else if (m_Badge->GetFlippedBadge()) {
        m_InputRect.width *= 0.88f;
    }
}

void BadgeButton::SetSelected(bool selected)
{
    m_IsSelected = selected;
    const TexturePtr& frame = selected ? m_SelectedTexture : m_NormalTexture;
    texture = frame;
    clickTexture = frame;
    greyedTexture = frame;
}

// Goes back to the normal frame without touching m_IsSelected; the selected frame is shown again
// after the next SetSelected(true).
void BadgeButton::RecomputeTextures()
{
    m_NormalTexture = m_Badge->GetTexture();
    m_SelectedTexture = m_Badge->GetSelTexture();
    texture = m_NormalTexture;
    clickTexture = m_NormalTexture;
}

void BadgeButton::FixedUpdate()
{
    Button::FixedUpdate();
    if (m_IsHighlighted) {
        m_SpiralRotAngle = std::fmod(m_SpiralRotAngle + m_SpiralRotSpeed * Time::fixedDeltaTime(), 360.0f);
        // fmod keeps the sign of its first argument, so a negative speed can give a negative
        // angle; adding 360 keeps the angle from 0 up to 360.
        if (m_SpiralRotAngle < 0.0f) {
            m_SpiralRotAngle += 360.0f;
        }
    }
}

void BadgeButton::Draw()
{
    m_LastScale.reset();
    m_DrewBadge = false;
    m_DrewShadow = false;
    if (m_StartAppearAnim) {
        // The request is used up here, so the clock starts with the first drawing and not when the
        // animation was asked for. A request during a running animation restarts it.
        m_StartAppearAnim = false;
        m_IsPlayingAppearAnim = true;
        m_StartAnimTime = Time::time();
        m_AnimState = AnimState::Wait;
        Audio::AudioManager::PlayClip2D(AppearSound, 1.0f);
    }

    // The shadow shows only in the last phase of the appear animation.
    const bool resting = !m_IsSelected && !m_IsHighlighted && !m_Badge->IsPowerCat() && !m_IsPlayingAppearAnim;
    if (resting || (m_IsPlayingAppearAnim && m_AnimState == AnimState::Stabilize)) {
        GUI::DrawTexture(m_RShadow, m_ShadowTex);
        m_DrewShadow = true;
    }

    const Platform::Render::Matrix4 kept = GUI::matrix();
    const Rect screen = GetScreenRect();
    if (m_IsHighlighted) {
        GUI::RotateAroundPivot(m_SpiralRotAngle, screen.center());
        GUI::DrawTexture(m_RSpiral, m_HighlightFxTex);
        GUI::SetMatrix(kept);
    }

    bool hidden = false;
    if (m_IsPlayingAppearAnim) {
        const float t = Time::time() - m_StartAnimTime;
        const float growStart = m_AnimDuration1;
        const float stabilizeStart = m_AnimDuration1 + m_AnimDuration2;
        const float end = stabilizeStart + m_AnimDuration3;
        float scale = 0.0f;
        // With the default durations, Wait lasts to 0.4 s, Grow to 0.8 s and Stabilize to 1.0 s. A
        // phase change takes effect at the next drawing: the call that leaves Wait still draws
        // nothing, and the shadow test above has already run when Stabilize is entered.
        switch (m_AnimState) {
        case AnimState::Wait:
            hidden = true;
            if (t >= growStart) {
                m_AnimState = AnimState::Grow;
            }
            break;
        case AnimState::Grow:
            scale = InterpolationUtility::QuadEaseInOut(t - growStart, m_MinScale, m_MaxScale, m_AnimDuration2);
            if (t >= stabilizeStart) {
                m_AnimState = AnimState::Stabilize;
            }
            break;
        case AnimState::Stabilize:
            scale = m_MaxScale -
                    InterpolationUtility::QuadEaseOut(t - stabilizeStart, 0.0f, m_MaxScale - 1.0f, m_AnimDuration3);
            break;
        }
        // Checked in every phase, so one very long frame ends the animation even from Wait; the
        // badge then appears at its normal size from the next drawing.
        if (t >= end) {
            m_IsPlayingAppearAnim = false;
        } else if (!hidden && scale > 0.0f) {
            GUI::ScaleAroundPivot({scale, scale}, screen.center());
            m_LastScale = scale;
        }
    }

    if (!hidden) {
        if (!m_Badge->IsUltimateBadge()) {
            Button::Draw();
        }
        if (visible) {
            GUI::DrawTexture(m_RBadgeContent, m_Badge->GetBadgeTexture());
        }
        m_DrewBadge = true;
    }
    // Undoes the appear scaling, which would otherwise carry over to whatever is drawn next.
    GUI::SetMatrix(kept);
}

} // namespace Mirabon::Zovudedu::Core::Levels
