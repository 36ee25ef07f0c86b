/*
 * Turns mouse or finger input into a call of m_OnRelease and draws the button's picture and text.
 * Update runs Step first, so BT_Quit settles there, from the title's state, whether it shows,
 * while BT_Play sets its text and action once in Start. m_Rect stays in reference units and is
 * converted afresh for the hit test and for the drawing, so both use the same place.
 */
#include "game/scenes/TitleButtons.h"

#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/foundation/text/TextManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/scenes/GOLoader.h"
#include "game/scenes/ScIntro.h"

#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Scenes {

void TitleButton::Update()
{
    Step();
    const auto buttons = Display::Buttons::ButtonManager::Instance();
    // Hidden behind the quit question (OnGUI), a button takes no tap either.
    const auto* title = ScIntro::instance;
    if (!m_Visible || (buttons && !buttons->m_IsActive) ||
        (title != nullptr && title->state == ScIntro::State::Question)) {
        // Dropping the press here means that one begun before the button was hidden or paused
        // cannot fire on a later release.
        m_Pressed = false;
        return;
    }
    const auto rect = Utilities::GUIUtility::AdaptToScreenR(m_Rect, false);
    if (Input::MouseFinger::TestButtonDown(rect)) {
        m_Pressed = true;
    }
    if (m_Pressed && Input::MouseFinger::TestButtonUp(rect, false)) {
        // Cleared before the call, so the press is already spent whatever m_OnRelease does, such
        // as leaving the scene.
        m_Pressed = false;
        if (m_OnRelease) {
            m_OnRelease();
        }
    } else if (m_Pressed && !Input::MouseFinger::TestButton(rect)) {
        // A press that slides off the rect is given up, so letting go elsewhere does nothing.
        m_Pressed = false;
    }
}

void TitleButton::OnGUI()
{
    // The quit question is drawn before the buttons: they give way to it.
    const auto* title = ScIntro::instance;
    if (!m_Visible || (title != nullptr && title->state == ScIntro::State::Question)) {
        return;
    }
    const auto rect = Utilities::GUIUtility::AdaptToScreenR(m_Rect, false);
    if (m_Texture) {
        Platform::Gui::GUI::DrawTexture(rect, m_Texture);
    }
    if (auto* fonts = Utilities::FontManager::Instance(); fonts != nullptr && !m_Text.empty()) {
        fonts->SetStyle("Slappy");
        fonts->GUILabel(rect, m_Text, Platform::Core::Color::white(), 3, Platform::Gui::TextAnchor::MiddleCenter, false,
                        true);
        fonts->SetDefaultStyle();
    }
}

void BT_Play::Start()
{
    m_Text = Localization::TextManager::Get("Play");
    m_OnRelease = [] {
        if (ScIntro::instance != nullptr) {
            ScIntro::instance->OnClickLoadChapterMenu_ForceBook1();
        }
    };
}

void BT_Quit::Step()
{
    const auto* title = ScIntro::instance;
    m_Visible = ScIntro::CanShowQuitButton() && title != nullptr && title->state != ScIntro::State::Question;
    m_OnRelease = [] {
        auto* intro = ScIntro::instance;
        // Checked at the release, not when the action is set, since a load may have begun in
        // between.
        if (ScIntro::DisableGUI || GOLoader::m_IsLoading || intro == nullptr) {
            return;
        }
        if (intro->state == ScIntro::State::Intro) {
            intro->OnApplicationQuitConfirm();
        }
    };
}

} // namespace Mirabon::Zovudedu::Scenes
