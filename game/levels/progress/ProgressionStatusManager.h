#pragma once
// Owner of the current profile's saved progress: loads the record from the
// profile's typed store, hands it out, follows the chapter and level being played,
// finds the next level and puts the record back under "progression". Save only
// marks the store changed: the data-storage manager writes the file.

#include "game/levels/progress/PlayerStatus.h"

#include <memory>
#include <vector>

namespace HLDN::Persistence {
class IFullDataStorage;
}

namespace Mirabon::Zovudedu::Core::Levels {
class LevelManager;
}

namespace Mirabon::Zovudedu::Core::Progression {

class ProgressionStatusManager {
public:
    static constexpr const char* StorageKey = "progression";

    // The store and the level manager may be none (a manager without a store
    // starts from a fresh record and saves nowhere).
    ProgressionStatusManager(std::shared_ptr<HLDN::Persistence::IFullDataStorage> dataStorage,
                             Levels::LevelManager* levelManager);
    ~ProgressionStatusManager();
    ProgressionStatusManager(const ProgressionStatusManager&) = delete;
    ProgressionStatusManager& operator=(const ProgressionStatusManager&) = delete;

    // The registered manager of the current profile; none outside a profile.
    static ProgressionStatusManager* Instance() { return s_Instance; }
    // For tests: forgets the registered manager.
    static void ResetInstance() { s_Instance = nullptr; }

    // Registers this manager and loads its record, unless another manager is
    // registered: then this one stays unloaded (no record) and never saves.
    void Initialize();
    // The stored record, or a fresh one when the store has none. A stored value of
    // another type is logged, its file kept aside, and a fresh record taken.
    void Load();
    // Puts the record under "progression"; nothing without a record or a store.
    void Save();
    // A fresh record that counts one more reset; not saved.
    void Reset();
    // Unregisters the manager when it is the registered one.
    void Dispose();

    // None until loaded.
    const std::shared_ptr<PlayerStatus>& Status() const { return m_Status; }
    void SetStatus(std::shared_ptr<PlayerStatus> status) { m_Status = std::move(status); }

    // Takes the status as the current level and makes its level the level
    // manager's current one (loading it into the level bank when needed).
    void LoadAndSetCurrentLevel(const std::shared_ptr<LevelStatus>& levelStatus);
    void InitializeDifficultyLevelCollection();
    // Replaces every entry of the current chapter with that id.
    void SetLevelStatus(const std::string& id, const std::shared_ptr<LevelStatus>& levelStatus);
    // The entry after the first one of the current chapter with the status's id;
    // none after the last, for an id not in the chapter, or without a chapter.
    std::shared_ptr<LevelStatus> GetNextLevel(const std::shared_ptr<LevelStatus>& levelStatus) const;
    std::shared_ptr<LevelStatus> GetNextCurrentLevel() const { return GetNextLevel(currentLevel); }

    const std::shared_ptr<HLDN::Persistence::IFullDataStorage>& dataStorage() const { return m_DataStorage; }
    Levels::LevelManager* levelManager() const { return m_LevelManager; }
    // Distinct difficulties of the current chapter's levels, ascending.
    const std::vector<int>& currentChapterDifficultyLevels() const { return m_CurrentChapterDifficultyLevels; }

    std::shared_ptr<ChapterStatus> currentChapter;
    std::shared_ptr<LevelStatus> currentLevel;

private:
    void SetStoredFileAside();

    const std::shared_ptr<HLDN::Persistence::IFullDataStorage> m_DataStorage;
    Levels::LevelManager* const m_LevelManager;
    std::shared_ptr<PlayerStatus> m_Status;
    std::vector<int> m_CurrentChapterDifficultyLevels;
    static inline ProgressionStatusManager* s_Instance = nullptr;
};

} // namespace Mirabon::Zovudedu::Core::Progression
