/*
 * Ties one profile's progress record to its store and to the level being played. Initialize
 * registers the manager, connects the ambience and mirrored layout to the record, then loads it;
 * Save hands the record back to the store, and destruction unregisters the manager. The level
 * methods work on currentChapter and currentLevel, which callers set, and do nothing or return
 * none without a chapter, except LoadAndSetCurrentLevel, which needs no chapter.
 */
#include "game/levels/progress/ProgressionStatusManager.h"

#include "game/foundation/audio/AudioAmbientManager.h"
#include "game/foundation/display/GUILeftRight.h"
#include "game/levels/banks/LevelManager.h"

#include "libs/persistence/IFullDataStorage.h"
#include "libs/persistence/files/FileBaseDataStorage.h"

#include "platform/core/Log.h"
#include "platform/core/StateReset.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Progression {

ProgressionStatusManager::ProgressionStatusManager(std::shared_ptr<HLDN::Persistence::IFullDataStorage> dataStorage,
                                                   Levels::LevelManager* levelManager)
    : m_DataStorage(std::move(dataStorage)), m_LevelManager(levelManager)
{
    // The types must be registered before Load asks the store for a PlayerStatus.
    RegisterProgressionTypes();
}

ProgressionStatusManager::~ProgressionStatusManager()
{
    // Keeps Instance() from pointing at a destroyed manager.
    Dispose();
}

void ProgressionStatusManager::Initialize()
{
    // A second call on the registered manager returns without reloading, so unsaved changes in its
    // record survive.
    if (s_Instance != nullptr) {
        if (s_Instance != this) {
            Platform::Core::LogError(
                "A progression manager is already registered: this profile's progress is not loaded");
        }
        return;
    }
    s_Instance = this;
    // The toolkit's ambience and mirrored anchors read the registered progress.
    Zovudedu::Audio::AudioAmbientManager::m_GameFinishedSource = [] {
        // Looks the manager up at each call instead of capturing this, so the function may outlive
        // the manager: with none registered, or no record yet, the answer is false.
        const auto* progress = Instance();
        return progress && progress->Status() && progress->Status()->IsGameFinished();
    };
    Zovudedu::Display::GUILeftRight::m_RightHandedSource = [] {
        const auto* progress = Instance();
        return progress && progress->Status() && progress->Status()->IsRightHanded();
    };
    Load();
}

void ProgressionStatusManager::Load()
{
    std::shared_ptr<PlayerStatus> stored;
    if (m_DataStorage && m_DataStorage->HasKey(StorageKey)) {
        try {
            // Other exception types are not caught here and reach the caller of Load.
            stored = m_DataStorage->Get<PlayerStatus>(StorageKey);
        } catch (const HLDN::Persistence::InvalidCastException& e) {
            Platform::Core::LogError(std::string("The stored progress of ") + m_DataStorage->ToString() +
                                     " cannot be read, a new one starts: " + e.what());
            // Done before the fresh record is taken, so that a later Save does not replace the
            // unreadable data.
            SetStoredFileAside();
        }
    }
    // Also covers a store that returns a null record for the key. The fresh record is not written
    // until Save is called.
    m_Status = stored ? stored : std::make_shared<PlayerStatus>();
}

void ProgressionStatusManager::SetStoredFileAside()
{
    // A null store or one not based on files gives a null pointer here, and nothing happens.
    if (auto* file = dynamic_cast<HLDN::Persistence::FileBaseDataStorage*>(m_DataStorage.get())) {
        file->SetDamagedFileAside();
    }
}

void ProgressionStatusManager::Save()
{
    if (!m_DataStorage || !m_Status) {
        return;
    }
    m_DataStorage->Set(StorageKey, m_Status);
}

void ProgressionStatusManager::Reset()
{
    auto fresh = std::make_shared<PlayerStatus>();
    // The count carries over while the rest returns to its defaults: version 2 becomes 3, and
    // without a record the count starts at 1.
    fresh->version = (m_Status ? m_Status->version : 0) + 1;
    m_Status = std::move(fresh);
}

void ProgressionStatusManager::Dispose()
{
    // A manager that was refused registration must not unregister the one in use.
    if (s_Instance == this) {
        s_Instance = nullptr;
    }
}

void ProgressionStatusManager::LoadAndSetCurrentLevel(const std::shared_ptr<LevelStatus>& levelStatus)
{
    currentLevel = levelStatus;
    // A null status clears currentLevel but leaves the level manager's current level as it was.
    if (levelStatus && m_LevelManager != nullptr) {
        m_LevelManager->currentLevel = m_LevelManager->LoadAndStoreLevel(levelStatus->id);
    }
}

void ProgressionStatusManager::InitializeDifficultyLevelCollection()
{
    // Assigning currentChapter does not refresh this list, so call this again after changing the
    // chapter. Difficulties 2, 0, 2, 1 are gathered as 2, 0, 1 and sorted to 0, 1, 2.
    m_CurrentChapterDifficultyLevels.clear();
    if (!currentChapter) {
        return;
    }
    for (const auto& level : currentChapter->levels) {
        if (level && std::find(m_CurrentChapterDifficultyLevels.begin(), m_CurrentChapterDifficultyLevels.end(),
                               level->difficulty) == m_CurrentChapterDifficultyLevels.end()) {
            m_CurrentChapterDifficultyLevels.push_back(level->difficulty);
        }
    }
    std::sort(m_CurrentChapterDifficultyLevels.begin(), m_CurrentChapterDifficultyLevels.end());
}

void ProgressionStatusManager::SetLevelStatus(const std::string& id, const std::shared_ptr<LevelStatus>& levelStatus)
{
    if (!levelStatus || !currentChapter) {
        return;
    }
    // Taken by reference, so the assignment replaces the pointer in the chapter's list; whoever
    // holds the former status keeps that object.
    for (auto& level : currentChapter->levels) {
        if (level && level->id == id) {
            level = levelStatus;
        }
    }
}

std::shared_ptr<LevelStatus>
ProgressionStatusManager::GetNextLevel(const std::shared_ptr<LevelStatus>& levelStatus) const
{
    if (!levelStatus || !currentChapter) {
        return nullptr;
    }
    const auto& levels = currentChapter->levels;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Compared by id, not by pointer, so a separate status object with the same id also finds
        // its place.
        if (levels[i] && levels[i]->id == levelStatus->id) {
            // With three levels, index 1 leads to index 2, while index 2 gives none because 3 is
            // not below the size.
            return i + 1 < levels.size() ? levels[i + 1] : nullptr;
        }
    }
    return nullptr;
}

} // namespace Mirabon::Zovudedu::Core::Progression

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Core::Progression::ProgressionStatusManager", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Core::Progression::ProgressionStatusManager::ResetInstance(); },
    [] { return Mirabon::Zovudedu::Core::Progression::ProgressionStatusManager::Instance() == nullptr; });
} // namespace
