#pragma once
// Loads the level design records from the game's text resources into the banks
// and remembers the current book, chapter and level.

#include "game/levels/records/Book.h"
#include "game/levels/banks/BookBank.h"
#include "game/levels/records/Chapter.h"
#include "game/levels/banks/ChapterBank.h"
#include "game/levels/records/Level.h"

#include "platform/core/Vector2.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Mirabon::Zovudedu::Core::Levels {

class LevelManager {
public:
    LevelManager(std::shared_ptr<BookBank> books, std::shared_ptr<ChapterBank> chapters);
    ~LevelManager();
    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    // The registered manager; none before Initialize and after destruction.
    static LevelManager* Instance() { return s_Instance; }

    // Registers the manager, sets the design folders under the data folder, then
    // loads the first book and its chapters. The chapter bank must be registered.
    void Initialize();

    // Reloads the books and makes book i current with its chapters; the current
    // chapter is the i-th chapter loaded since start. An index outside either list
    // leaves that part of the selection empty, with a log line.
    void LoadBook(int i);
    void SetBookAndLoadChapters(std::shared_ptr<Book> book);
    // A different chapter resets the level menu's scroll; the theme reloads its
    // background either way.
    void SetCurrentChapter(std::shared_ptr<Chapter> chapter);

    // The stored level of that id, else the level loaded and stored; none when it
    // does not load.
    std::shared_ptr<Level> LoadAndStoreLevel(const std::string& levelId);
    void LoadAndStoreCurrentLevel(const std::string& levelId) { currentLevel = LoadAndStoreLevel(levelId); }
    // The level read afresh, not stored.
    std::shared_ptr<Level> LoadLevelPto(const std::string& levelId) const;
    // The chapter's levels: stored ones, the others decoded afresh on every call
    // and not stored (so no screen may call this per frame). Ids that do not load
    // are left out.
    std::vector<std::shared_ptr<Level>> GetLevelsFromChapter(const Chapter& chapter) const;
    // The first chapter of any book, read afresh, that lists the level; none when
    // no chapter does.
    std::shared_ptr<Chapter> GetLevelChapter(const std::string& levelName) const;

    // The name without a final "Faci", "Easy" or "Hard" (case-sensitive).
    static std::string GetLevelRoot(std::string_view name);
    bool LevelIsDoneWithOtherDifficulty(std::string_view name) const;
    // A position given from the centre of the 1024 x 768 board.
    static Platform::Core::Vector2 Centered(float x, float y) { return {x + 512.0f, y + 384.0f}; }

    // Twelve sample levels built in code (no screen uses them). The square of
    // "Carre" is left out: there is no square shape element to give it.
    std::vector<std::shared_ptr<Level>> CreateLevelsBase() const;

    const std::shared_ptr<BookBank>& bookBank() const { return m_BookBank; }
    const std::shared_ptr<ChapterBank>& chapterBank() const { return m_ChapterBank; }

    std::string chaptersPath;
    std::string booksPath;
    std::string levelsPath;
    // Root names of levels won in another difficulty's book.
    std::vector<std::string> levelsCompletedInAnotherDifficultyLevel;
    std::shared_ptr<Book> currentBook;
    std::shared_ptr<Chapter> currentChapter;
    std::shared_ptr<Level> currentLevel;

private:
    // The resource path of a name in one of the design folders: the folder without
    // the data folder's "/Resources/" part, then "/" and the name.
    std::string ResourcePath(const std::string& folder, std::string_view name) const;

    std::shared_ptr<BookBank> m_BookBank;
    std::shared_ptr<ChapterBank> m_ChapterBank;
    std::string m_DataPath;
    static inline LevelManager* s_Instance = nullptr;
};

} // namespace Mirabon::Zovudedu::Core::Levels
