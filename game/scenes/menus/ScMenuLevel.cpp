/*
 * Shows the current chapter's levels as buttons, sells the coin-locked ones and starts the open
 * ones. InternalAwake takes the chapter from the level manager, brings its saved status into line
 * with its level list and makes that status current; InternalStart then creates one button per
 * level status. Buttons, menu and progress manager work on the same status objects, so a purchase
 * made in OnLevelButtonReleased is a change to the player's progress, which SavePurchase then
 * stores.
 */
#include "game/scenes/menus/ScMenuLevel.h"

#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/legacygui/GUITextureReplacement.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/records/Chapter.h"
#include "game/levels/banks/LevelManager.h"
#include "game/levels/progress/PlayerStatus.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/levels/play/ScPlayLevel.h"
#include "game/scenes/AppStatusManager.h"
#include "game/scenes/ProfileContext.h"
#include "game/scenes/menus/LevelButton.h"
#include "game/scenes/menus/MenuScene.h"
#include "game/scenes/tower/ScTower.h"
#include "game/scenes/worldmap/ScWorldMap.h"

#include "libs/persistence/storage/IDataStorageManager.h"

#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

#include "profiles/profiles/IProfile.h"

#include <algorithm>
#include <cctype>

namespace Mirabon::Zovudedu::Scenes {

namespace {

using Platform::Core::Rect;
using Platform::Core::Vector2;
using Utilities::GUIUtility;

std::shared_ptr<Platform::Render::Texture> LoadIfPresent(const std::string& path)
{
    // Looks for the file first, so a chapter without its own artwork gives null, which the callers
    // take as "draw nothing extra", and no load is tried.
    if (!Platform::Engine::Resources::FindFile(path, Platform::Engine::AssetKind::Texture)) {
        return nullptr;
    }
    return Platform::Render::Texture::Load(path);
}

std::string UpperCase(std::string_view text)
{
    std::string upper(text);
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

} // namespace

ScMenuLevel::~ScMenuLevel()
{
    Kill();
}

void ScMenuLevel::BuildScene(Platform::Engine::Scene& /*scene*/)
{
    BuildMenuScene(SceneName, "Images/Menus/MenuFond")->AddComponent<ScMenuLevel>();
}

bool ScMenuLevel::IsTesterNickname(std::string_view nickname)
{
    if (AppStatusManager::m_ProdVersion || nickname.empty()) {
        return false;
    }
    const std::string upper = UpperCase(nickname);
    // The whole name must match, whatever its case: "testeur" is found, "testeur2" is not.
    return std::find(TesterNicknames.begin(), TesterNicknames.end(), upper) != TesterNicknames.end();
}

void ScMenuLevel::RebuildChapterStatus(Core::Progression::ChapterStatus& status, const Core::Levels::Chapter& chapter)
{
    std::vector<std::shared_ptr<Core::Progression::LevelStatus>> rebuilt;
    rebuilt.reserve(chapter.levelIds.size());
    for (const auto& fullId : chapter.levelIds) {
        // Statuses are matched by the id without its subdirectory, and a new status is created
        // under that short id too, so the next rebuild finds it again.
        const std::string id = Core::Levels::Chapter::RemoveLevelIdSubDir(fullId);
        const auto found = std::find_if(status.levels.begin(), status.levels.end(),
                                        [&](const auto& level) { return level && level->id == id; });
        rebuilt.push_back(found != status.levels.end() ? *found : std::make_shared<Core::Progression::LevelStatus>(id));
    }
    // Replaced only after the loop, which still searches the old list. With chapter levels a, b, c
    // and statuses c, a, x, the result is a, a new b, c; x is dropped.
    status.levels = std::move(rebuilt);
}

Vector2 ScMenuLevel::ButtonCentre(int i, Vector2 size)
{
    // For a size of 100 x 80, button 7 is in column 1 and row 1: x = 200 + 140 = 340, y = 250 +
    // 140 = 390.
    return {200.0f + static_cast<float>(i % m_NbLevelPerLine) * (size.x + 40.0f),
            250.0f + static_cast<float>(i / m_NbLevelPerLine) * (size.y + 60.0f)};
}

void ScMenuLevel::InternalAwake()
{
    ScBase::InternalAwake();
    levelManager = Core::Levels::LevelManager::Instance();
    auto* progress = ProgressionManager();
    m_Chapter = levelManager != nullptr ? levelManager->currentChapter : nullptr;
    // Returning here leaves m_ChapterStatus null, which InternalStart takes as "no buttons"; the
    // back button is still created, so the player can leave.
    if (!m_Chapter || progress == nullptr || !progress->Status()) {
        Platform::Core::LogError("ScMenuLevel: no current chapter or no player progress: the menu stays empty");
        return;
    }
    m_ChapterStatus = progress->Status()->GetOrCreateChapterStatus(*m_Chapter);
    RebuildChapterStatus(*m_ChapterStatus, *m_Chapter);

    const auto* profile = ProfileContext::Current();
    if (profile != nullptr && profile->Profile() && IsTesterNickname(profile->Profile()->Nickname())) {
        for (const auto& level : m_ChapterStatus->levels) {
            // This opens the shared status objects themselves, not a copy kept for the menu.
            level->locked = false;
        }
    }
    // Handed over only after the rebuild and the unlocking, so the progress manager starts its
    // collection with the final level list.
    progress->currentChapter = m_ChapterStatus;
    progress->InitializeDifficultyLevelCollection();

    // Without a picture for this chapter, the backdrop set in BuildScene stays.
    if (auto background = LoadIfPresent("Skin/Mirabon/Background/" + m_Chapter->backgroundName)) {
        if (auto fond = Platform::Engine::World::Find("Fond")) {
            if (auto sprite = fond->GetComponent<LegacyGUIElements::GUITextureReplacement>()) {
                sprite->texture = background;
            }
        }
    }
    m_TexForeground = LoadIfPresent("Skin/Mirabon/Foreground/" + m_Chapter->foregroundName);
    if (m_TexForeground) {
        // The texture's pixel size is used as a size in reference units: InternalOnGUI passes this
        // rect through AdaptToScreenR, so the picture scales with the screen.
        m_RectForeground = {0.0f, 0.0f, static_cast<float>(m_TexForeground->width()),
                            static_cast<float>(m_TexForeground->height())};
    }
}

void ScMenuLevel::InternalStart()
{
    // A level started from here returns here, not to the map.
    ScWorldMap::EnableWorldMap = false;
    // The tower opens on its chapters when the player comes back to it.
    ScTower::m_ModeToLoad = ScTower::Mode::Chapter;
    Input::MouseController::m_SpecialMoveMouseInput = 2;
    Input::MouseController::m_SpecialMoveNbrTouch = 2;
    auto buttons = Display::Buttons::ButtonManager::Instance();
    if (m_ChapterStatus && m_Chapter) {
        m_LevelButtons.reserve(m_ChapterStatus->levels.size());
        for (const auto& status : m_ChapterStatus->levels) {
            auto button = std::make_shared<LevelButton>(status, *m_Chapter, fontManager);
            // The list's size before push_back is the new button's index, so placing must come
            // before adding: the first button gets 0, the second 1.
            button->PlaceAt(ButtonCentre(static_cast<int>(m_LevelButtons.size()), button->Size()));
            LevelButton* raw = button.get();
            button->InputUp.Add([this, raw] { OnLevelButtonReleased(*raw); });
            if (buttons) {
                buttons->AddButton(button);
            }
            m_LevelButtons.push_back(std::move(button));
        }
    }
    CreateScBackButton("ScMenuChapter");
    isFirstLaunch = false;
    StretchBackdropOverScreen();
}

void ScMenuLevel::Kill()
{
    // The handlers name this controller: none may run once it is gone.
    for (const auto& button : m_LevelButtons) {
        button->ClearInput();
    }
}

void ScMenuLevel::OnLevelButtonReleased(LevelButton& button)
{
    if (IsLeavingScene()) {
        return;
    }
    auto* progress = ProgressionManager();
    const auto& status = button.levelStatus();
    if (progress == nullptr || !progress->Status()) {
        return;
    }
    // The coin lock is tested before the plain lock, since a level for sale would otherwise be
    // turned away below. At a price of 30, a player with 50 coins keeps 20 and opens the level;
    // with 20 coins nothing changes, and exactly 30 is enough.
    if (button.IsCoinsLocked()) {
        Platform::Core::Log("level locked");
        const int coins = progress->Status()->Coins();
        if (coins < status->coins) {
            return;
        }
        progress->Status()->SetCoins(coins - status->coins);
        status->locked = false;
        button.SetIsCoinsLocked(false);
        // Saved after coins, status and button have all changed, so the payment and the opened
        // level are stored together. The purchase does not start the level: that takes another
        // release.
        SavePurchase();
        return;
    }
    if (status->locked) {
        // A greyed button takes no input; this is only reached through a call.
        return;
    }
    // The level has to be current before the play scene is loaded.
    progress->LoadAndSetCurrentLevel(status);
    PlayLoadLevelSound();
    LoadLevel(Core::Levels::ScPlayLevel::SceneName, true);
}

void ScMenuLevel::SavePurchase()
{
    // Progress is handed over first and persisted second; the other way round, the write would
    // miss the purchase.
    Core::Levels::ScPlayLevel::SaveChapterProgress();
    if (auto storage =
            Platform::Di::ProjectContext::Container()->TryResolve<AccountServices::Storage::IDataStorageManager>()) {
        storage->PersistChanges();
    } else {
        Platform::Core::LogWarning("ScMenuLevel: no storage manager: the purchase is written with the next save");
    }
}

void ScMenuLevel::InternalOnGUI()
{
    if (fontManager != nullptr) {
        fontManager->SetStyle("Slappy");
        if (m_Chapter) {
            fontManager->GUILabel(GUIUtility::AdaptToScreenR({262.0f, 50.0f, 500.0f, 160.0f}, false), m_Chapter->name,
                                  Platform::Core::Color::black(), 4, Platform::Gui::TextAnchor::MiddleCenter, false,
                                  true);
        }
    }
    // The order sets what covers what: the foreground picture is drawn over the buttons, and the
    // coins counter over both. The "Slappy" style stays set through all of it until the end of the
    // method.
    for (const auto& button : m_LevelButtons) {
        button->DrawLevel(AppStatusManager::m_ProdVersion);
    }
    if (m_TexForeground) {
        Platform::Gui::GUI::DrawTexture(GUIUtility::AdaptToScreenR(m_RectForeground, false), m_TexForeground);
    }
    DrawCoinsCounter();
    if (fontManager != nullptr) {
        fontManager->SetDefaultStyle();
    }
}

} // namespace Mirabon::Zovudedu::Scenes
