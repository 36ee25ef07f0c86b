/*
 * Holds one open/closed flag and shows it in two places: the texture on the book's button and a
 * page drawn over the screen. A release of the button flips the flag in OnRelease, which also
 * queues a sound and calls ShowState to swap the texture. Draw reads the flag afresh on each call,
 * so the page needs no separate update.
 */
#include "game/tutorials/TutoBookManager.h"

#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionPlaySound.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"

#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using Zovudedu::Display::Buttons::Button;
using Zovudedu::Display::Buttons::ButtonManager;

TutoBookManager::TutoBookManager()
    : m_BookOpen(Platform::Render::Texture::Load("Images/BookOpen")),
      m_BookClose(Platform::Render::Texture::Load("Images/BookClose")),
      m_TutoBk(Platform::Render::Texture::Load("Images/TutoBk"))
{
}

void TutoBookManager::Init()
{
    auto buttons = ButtonManager::Instance();
    // A button found here keeps the handlers it has. Adding one at every Init would make a single
    // release flip the flag twice and leave it unchanged.
    m_BookButton = buttons ? buttons->GetButton("BookButton") : nullptr;
    m_BookIsOpen = false;
    if (!m_BookButton) {
        m_BookButton = std::make_shared<Button>("BookButton", Platform::Core::Vector2{0.9f, 0.2f},
                                                Platform::Core::Vector2{80.0f, 80.0f});
        // The registry may outlive the book.
        std::weak_ptr<TutoBookManager*> alive = m_Self;
        m_BookButton->InputUp.Add([alive] {
            if (auto self = alive.lock()) {
                (*self)->OnRelease();
            }
        });
        if (buttons) {
            buttons->AddButton(m_BookButton, "");
        }
    }
    ShowState();
}

void TutoBookManager::OnRelease()
{
    // Taken before the flip because the sound belongs to the transition: a book that was open
    // plays CloseBk. Without a board the flip still happens, silently.
    const bool wasOpen = m_BookIsOpen;
    m_BookIsOpen = !m_BookIsOpen;
    auto* board = Levels::LevelController::instance;
    if (board != nullptr && board->actionManager) {
        board->actionManager->Add(
            std::make_shared<Actions::ActionPlaySound>(wasOpen ? "Sounds/CloseBk" : "Sounds/OpenBk", 1.0f, 0.0f));
    }
    ShowState();
}

void TutoBookManager::ShowState()
{
    if (m_BookButton) {
        m_BookButton->texture = m_BookIsOpen ? m_BookOpen : m_BookClose;
    }
}

void TutoBookManager::Draw()
{
    if (m_BookIsOpen && m_TutoBk) {
        Platform::Gui::GUI::DrawTexture(
            Utilities::GUIUtility::AdaptToScreenR(Zovudedu::Display::ScreenManager::ScreenStandard(), false), m_TutoBk);
    }
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
