/*
 * Builds a check box from two images and a label, and flips it when the mouse button goes down.
 * Init loads both images, picks the one for the starting value, takes the size from it and hooks
 * Clicked to InputDown. Clicked then swaps between the loaded images, and Draw shows whichever is
 * current.
 */
#include "game/foundation/buttons/ButtonToogle.h"

#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/GeometryUtility.h"
#include "platform/core/StateReset.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Display::Buttons {

namespace {
// Only the address matters, not the value: paired with the toggle's own address it forms a key
// that is the same at each Init.
constexpr char kClickedOp = 0;
}

ButtonToogle::ButtonToogle(std::string info, bool value) : m_Info(std::move(info))
{
    Init(value);
}

void ButtonToogle::Init(bool value)
{
    m_txtTick = Platform::Render::Texture::Load("Std/Tex/Dialog/tick");
    m_txtCross = Platform::Render::Texture::Load("Std/Tex/Dialog/cross");
    m_Toggle = value;
    texture = value ? m_txtTick : m_txtCross;
    // Without an image the size is left as it was.
    if (texture) {
        SetSize({static_cast<float>(texture->width()), static_cast<float>(texture->height())});
    }
    name = "BtToggle" + std::to_string(m_NbrBtToggle);
    ++m_NbrBtToggle;
    const BtHandlerKey clicked{this, &kClickedOp};
    // Removing the old handler first keeps one flip per press when Init runs again; two handlers
    // would flip twice and cancel out.
    InputDown.Remove(clicked);
    InputDown.Add(clicked, [this] { Clicked(); });
    SetIsGreyed(false);
}

void ButtonToogle::Clicked()
{
    if (!active) {
        return;
    }
    m_Toggle = !m_Toggle;
    texture = m_Toggle ? m_txtTick : m_txtCross;
}

void ButtonToogle::Draw()
{
    using Utilities::GUIUtility;
    const Rect origin = GetRect();
    // The image takes a square at the left and the label the rest: in a 120 x 40 rect, 40 x 40 for
    // the image and an 80 x 40 strip for the label before zooming.
    const float side = std::min(origin.width, origin.height);
    if (texture) {
        Platform::Gui::GUI::DrawTexture(GUIUtility::AdaptToScreenR({origin.x, origin.y, side, side}, false), texture);
    }
    const Rect label = GUIUtility::AdaptToScreenR(
        Utilities::GeometryUtility::ZoomRect({origin.x + side, origin.y, origin.width - side, side}, 0.8f), false);
    if (auto* fonts = Utilities::FontManager::Instance()) {
        fonts->GUILabel(label, name, 0, Platform::Gui::TextAnchor::MiddleCenter, false, true);
    }
}

} // namespace Mirabon::Zovudedu::Display::Buttons

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Display::Buttons::ButtonToogle", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Display::Buttons::ButtonToogle::ResetStatics(); });
} // namespace
