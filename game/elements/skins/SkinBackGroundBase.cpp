#include "game/elements/skins/SkinBackGroundBase.h"

#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/utilities/GUIRect.h"
#include "game/foundation/utilities/GUIUtility.h"

#include "platform/core/StateReset.h"
#include "platform/gui/GUI.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RetainedSpan.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

namespace Mirabon::Zovudedu::Skins {

using Platform::Core::Color;
using Platform::Gui::GUI;
using Utilities::GUIUtility;

namespace {

Platform::Core::Rect StandardScreenOnDevice()
{
    return GUIUtility::AdaptToScreenR(Display::ScreenManager::ScreenStandard(), false);
}

} // namespace

Color SkinBackGroundBase::TintOf(EditorDisplayMode mode)
{
    switch (mode) {
    case EditorDisplayMode::Draw:
        return {0.6f, 0.6f, 1.0f, 1.0f};
    case EditorDisplayMode::Rubber:
        return {1.0f, 0.6f, 0.6f, 1.0f};
    default:
        return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

void SkinBackGroundBase::PaintBackGround(const Color& tint, bool blend) const
{
    GUI::SetColor(tint);
    GUI::DrawTexture(StandardScreenOnDevice(), m_TexBackGround, Platform::Gui::ScaleMode::StretchToFill, blend);
    GUI::SetColor(Color::white());
}

void SkinBackGroundBase::DrawBackGround()
{
    if (!m_DrawBackGround || !m_TexBackGround) {
        return;
    }
    const Color tint = TintOf(m_DisplayMode);
    // An opaque backdrop covers what lies under it: blending it costs a read of
    // every pixel of the screen each frame for nothing.
    const bool blend = !(tint.a >= 1.0f && m_TexBackGround->IsOpaque());
    // Only a layer that replaces every pixel can be copied in place of drawing
    // it, and only one whose texture changes through Apply alone; a GUI matrix
    // would move the drawing, not the copy.
    const bool recordable = CoversScreen() && GUI::matrix() == Platform::Render::Matrix4::identity() &&
                            dynamic_cast<Platform::Render::RenderTexture*>(m_TexBackGround.get()) == nullptr;
    if (!recordable) {
        m_BackGroundLayer.Clear();
        m_RecordedLook = {};
        PaintBackGround(tint, blend);
        return;
    }
    const BackGroundLook look{m_TexBackGround, m_TexBackGround->revision(), tint, StandardScreenOnDevice()};
    if (look != m_RecordedLook || !m_BackGroundLayer.FitsActiveTarget()) {
        // A look drawn for the first time is painted directly: a recording pays
        // for itself only from the next frame on, and the first frame of a start
        // or of a level would pay for both.
        if (look != m_PaintedLook) {
            m_PaintedLook = look;
            PaintBackGround(tint, blend);
            return;
        }
        m_BackGroundLayer.Record([&] { PaintBackGround(tint, blend); });
        m_RecordedLook = look;
        // The layer holds all the frames need of the picture until the look
        // changes: the driver's screen-sized copy of it goes.
        m_TexBackGround->ReleaseGpuCopy();
    }
    // The copy replaces every pixel: what the pass draws over it unchanged from
    // the last frame is copied with it.
    Platform::Render::RetainedSpan::Begin();
    m_BackGroundLayer.Present();
    // As after painting it: the GUI colour is left white.
    GUI::SetColor(Color::white());
}

bool SkinBackGroundBase::CoversScreen() const
{
    if (!m_DrawBackGround || !m_TexBackGround || TintOf(m_DisplayMode).a < 1.0f || !m_TexBackGround->IsOpaque()) {
        return false;
    }
    const Rect r = StandardScreenOnDevice();
    return r.x <= 0.0f && r.y <= 0.0f && r.xMax() >= static_cast<float>(Platform::Screen::Screen::width()) &&
           r.yMax() >= static_cast<float>(Platform::Screen::Screen::height());
}

void SkinBackGroundBase::DrawBackGroundMask()
{
    if (!m_DrawBackGround || !m_TexBackGround2) {
        return;
    }
    GUI::DrawTexture(StandardScreenOnDevice(), m_TexBackGround2);
}

void SkinBackGroundBase::DrawForeGround()
{
    if (!m_DrawBackGround) {
        return;
    }
    if (m_TexForeGround) {
        GUI::DrawTexture(GUIUtility::GetVisibleScreen(false), m_TexForeGround);
    }
    if (m_TexForeGround2 && m_GUIRct2) {
        GUI::DrawTexture(m_GUIRct2->ScreenRect(), m_TexForeGround2);
    }
    if (m_TexGoalBackGround) {
        GUI::DrawTexture(GUIUtility::AdaptToScreenR(m_RectGoalBackGround, false), m_TexGoalBackGround);
    }
}

} // namespace Mirabon::Zovudedu::Skins

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Skins::SkinBackGroundBase", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Skins::SkinBackGroundBase::m_DrawBackGround = true; },
    [] { return Mirabon::Zovudedu::Skins::SkinBackGroundBase::m_DrawBackGround; });
} // namespace
