/*
 * Shows one button per chapter of the current book and opens the level menu for the one released.
 * InternalStart builds the buttons from the level manager, the chapter bank and the player's
 * progress, and hooks each release to OnChapterButtonReleased. The choice travels through the
 * level manager: its current chapter is set before the next scene loads, and the level menu reads
 * it there.
 */
#include "game/scenes/menus/ScMenuChapter.h"

#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/records/Book.h"
#include "game/levels/banks/ChapterBank.h"
#include "game/levels/banks/LevelManager.h"
#include "game/levels/progress/PlayerStatus.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/levels/badges/Redoriz.h"
#include "game/scenes/menus/ChapterButton.h"
#include "game/scenes/menus/MenuScene.h"
#include "game/scenes/menus/ScMenuLevel.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace Mirabon::Zovudedu::Scenes {

namespace {
using Platform::Core::Vector2;
using Utilities::GUIUtility;
} // namespace

ScMenuChapter::~ScMenuChapter()
{
    // The release handlers hold a raw this, so they are cleared before the object goes, even if a
    // button outlives it.
    Kill();
}

void ScMenuChapter::BuildScene(Platform::Engine::Scene& /*scene*/)
{
    BuildMenuScene(SceneName, "Images/Menus/MenuFond")->AddComponent<ScMenuChapter>();
}

Vector2 ScMenuChapter::ButtonPosition(int i, int n)
{
    if (n < 10) {
        return {0.5f, 0.25f + 0.07f * static_cast<float>(i)};
    }
    // Of 12 chapters, number 5 lands in column 1 (5 % 2) and row 2 (5 / 2), at x 0.6 and y 0.39.
    return {0.4f + 0.2f * static_cast<float>(i % 2), 0.25f + 0.07f * static_cast<float>(i / 2)};
}

void ScMenuChapter::InternalStart()
{
    GUIUtility::zoomFactor = 1.0f;
    // Centring the view makes the offset in InternalUpdate 0, so the list starts unshifted.
    GUIUtility::zoomPosition = GUIUtility::RefScreen / 2.0f;
    CreateScBackButton("Intro");

    auto* levels = Core::Levels::LevelManager::Instance();
    auto* chapters = Core::Levels::ChapterBank::Instance();
    auto* progress = ProgressionManager();
    if (levels == nullptr || !levels->currentBook || chapters == nullptr || progress == nullptr ||
        !progress->Status()) {
        Platform::Core::LogError("ScMenuChapter: no current book or no player progress: the menu stays empty");
    } else {
        const auto bookChapters = chapters->GetChapter(levels->currentBook->chapterNames);
        const int n = static_cast<int>(bookChapters.size());
        auto buttons = Display::Buttons::ButtonManager::Instance();
        for (int i = 0; i < n; ++i) {
            const auto& chapter = bookChapters[static_cast<size_t>(i)];
            const auto status = progress->Status()->GetOrCreateChapterStatus(*chapter);
            auto button = std::make_shared<ChapterButton>(chapter, *status, levels);
            button->SetPosition(ButtonPosition(i, n));
            // The handler captures a raw pointer: a shared one, stored in the button's own event,
            // would keep the button alive for ever.
            ChapterButton* raw = button.get();
            button->InputUp.Add([this, raw] { OnChapterButtonReleased(*raw); });
            if (buttons) {
                buttons->AddButton(button);
            }
            m_ChapterButtons.push_back(std::move(button));
        }
    }
    StretchBackdropOverScreen();
    if (auto book = redoriz()) {
        book->Init();
    }
}

void ScMenuChapter::InternalUpdate()
{
    // The list follows a vertical pan of the board view.
    const float offset = GUIUtility::RefScreen.y / 2.0f - GUIUtility::zoomPosition.y;
    for (const auto& button : m_ChapterButtons) {
        button->SetPixelInset({button->PixelInset().x, offset});
    }
}

void ScMenuChapter::InternalOnGUI()
{
    if (fontManager != nullptr) {
        fontManager->SetStyle("Slappy");
        fontManager->GUILabel(GUIUtility::AdaptToScreenR({40.0f, 5.0f, 300.0f, 50.0f}, false), "CHAPTERS",
                              Platform::Core::Color::black(), 3, Platform::Gui::TextAnchor::MiddleCenter, false, true);
        // The style belongs to the shared font manager, so it is put back before other drawing.
        fontManager->SetDefaultStyle();
    }
    DrawCoinsCounter();
}

void ScMenuChapter::Kill()
{
    for (const auto& button : m_ChapterButtons) {
        button->ClearInput();
    }
}

void ScMenuChapter::OnChapterButtonReleased(ChapterButton& button)
{
    // A second release while the scene is already changing must not switch the chapter again.
    if (IsLeavingScene()) {
        return;
    }
    if (auto* levels = button.levelManager()) {
        levels->SetCurrentChapter(button.chapter());
    }
    PlayClickButtonSound();
    LoadLevel(ScMenuLevel::SceneName, true);
}

} // namespace Mirabon::Zovudedu::Scenes
