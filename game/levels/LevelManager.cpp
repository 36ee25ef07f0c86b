/*
 * Finds books, chapters and levels among the game's resources and keeps the current book and
 * chapter. Initialize sets the design folders and loads book 0, whose chapter names become
 * resource paths that the chapter bank loads. Levels are usually asked of the level bank first and
 * read from their files when it has none. Initialize has to run before the lookups, because the
 * paths they build start from its folders.
 */
#include "game/levels/LevelManager.h"

#include "game/elements/skins/SkinManager.h"
#include "game/foundation/json/FileUtility.h"
#include "game/levels/LevelBank.h"
#include "game/scenes/ScMenuLevel.h"

#include "platform/core/Log.h"
#include "platform/io/DataFolder.h"

#include <algorithm>
#include <array>
#include <exception>

namespace Mirabon::Zovudedu::Core::Levels {

namespace {

// Already relative to the resource root, so it is used without going through ResourcePath.
constexpr std::string_view kBookFolder = "LD/Book";

} // namespace

LevelManager::LevelManager(std::shared_ptr<BookBank> books, std::shared_ptr<ChapterBank> chapters)
    : m_BookBank(std::move(books)), m_ChapterBank(std::move(chapters))
{
}

LevelManager::~LevelManager()
{
    // A manager that another has replaced leaves the newer pointer alone.
    if (s_Instance == this) {
        s_Instance = nullptr;
    }
}

void LevelManager::Initialize()
{
    s_Instance = this;
    try {
        m_DataPath = Platform::Io::DataFolder::Path().generic_string();
    } catch (const std::exception& e) {
        // The design files ship as resources: a data folder is only needed by the editors.
        Platform::Core::LogException(e, "LevelManager");
        // With an empty data path the folders start with "/Resources/", which ResourcePath strips
        // again, so the resource names come out the same as with a data folder.
        m_DataPath.clear();
    }
    chaptersPath = m_DataPath + "/Resources/LD/Chapter";
    booksPath = m_DataPath + "/Resources/LD/Book";
    levelsPath = m_DataPath + "/Resources/LD/Level";
    LoadBook(0);
}

// Cuts the data folder off: with m_DataPath "D", the folder "D/Resources/LD/Level" and the name
// "L1" give "LD/Level/L1". A folder without that prefix is kept whole.
std::string LevelManager::ResourcePath(const std::string& folder, std::string_view name) const
{
    const std::string prefix = m_DataPath + "/Resources/";
    std::string path = folder.compare(0, prefix.size(), prefix) == 0 ? folder.substr(prefix.size()) : folder;
    path += '/';
    path += name;
    return path;
}

void LevelManager::LoadBook(int i)
{
    m_BookBank->Load(std::string(kBookFolder), true);
    const auto& books = m_BookBank->Books();
    // The sign is tested before the cast, which would turn -1 into a huge index. A bad index
    // clears both the book and the chapter, so nothing of an earlier book stays current.
    if (i < 0 || static_cast<std::size_t>(i) >= books.size()) {
        Platform::Core::LogError("No book " + std::to_string(i) + " in " + std::string(kBookFolder) + " (" +
                                 std::to_string(books.size()) + " books)");
        currentBook = nullptr;
        currentChapter = nullptr;
        return;
    }
    SetBookAndLoadChapters(books[static_cast<std::size_t>(i)]);
    const auto& chapters = m_ChapterBank->chapters;
    if (static_cast<std::size_t>(i) >= chapters.size()) {
        Platform::Core::LogError("No chapter " + std::to_string(i) + " loaded for book " + currentBook->name + " (" +
                                 std::to_string(chapters.size()) + " chapters)");
        // The new book is already current here; clearing the chapter keeps one from the previous
        // book from staying beside it.
        currentChapter = nullptr;
        return;
    }
    currentChapter = chapters[static_cast<std::size_t>(i)];
}

// A null book clears the current one and loads nothing. currentChapter is not touched here, so the
// caller has to choose it.
void LevelManager::SetBookAndLoadChapters(std::shared_ptr<Book> book)
{
    currentBook = std::move(book);
    if (!currentBook) {
        return;
    }
    // LoadBook looks for the loaded chapters in m_ChapterBank, so it finds them only when that is
    // the same bank as this instance.
    ChapterBank* bank = ChapterBank::Instance();
    if (bank == nullptr) {
        Platform::Core::LogError("No chapter bank: the chapters of book " + currentBook->name + " are not loaded");
        return;
    }
    for (const std::string& name : currentBook->chapterNames) {
        bank->LoadChapter(ResourcePath(chaptersPath, name), true);
    }
}

void LevelManager::SetCurrentChapter(std::shared_ptr<Chapter> chapter)
{
    // Compared before the assignment below, after which the two would always be equal. Setting the
    // same chapter again keeps the menu's slide position but still updates the backdrop.
    if (chapter != currentChapter) {
        Scenes::ScMenuLevel::ResetSlidePos();
    }
    currentChapter = std::move(chapter);
    // Has to follow the assignment, because the backdrop is that of the current chapter.
    Skins::SkinManager::Instance().UpdateBackground();
}

std::shared_ptr<Level> LevelManager::LoadAndStoreLevel(const std::string& levelId)
{
    const std::string path = ResourcePath(levelsPath, levelId);
    LevelBank* bank = LevelBank::Instance();
    // Without a bank there is nowhere to keep the level, so each call loads it again.
    if (bank == nullptr) {
        return LevelBank::LoadLevel(path, true);
    }
    if (auto stored = bank->GetLevel(levelId)) {
        return stored;
    }
    return bank->LoadAndStoreLevel(path, true);
}

// Goes straight to the level's path without asking the bank, even if the bank already holds that
// level.
std::shared_ptr<Level> LevelManager::LoadLevelPto(const std::string& levelId) const
{
    return LevelBank::LoadLevel(ResourcePath(levelsPath, levelId), true);
}

// Keeps the order of the chapter's ids but skips those that give no level: A, B, C with B failing
// returns A, C. An index in the result therefore need not match one in levelIds.
std::vector<std::shared_ptr<Level>> LevelManager::GetLevelsFromChapter(const Chapter& chapter) const
{
    std::vector<std::shared_ptr<Level>> found;
    const LevelBank* bank = LevelBank::Instance();
    for (const std::string& id : chapter.levelIds) {
        std::shared_ptr<Level> level = bank != nullptr ? bank->GetLevel(id) : nullptr;
        if (!level) {
            level = LoadLevelPto(id);
        }
        if (level) {
            found.push_back(std::move(level));
        }
    }
    return found;
}

// Searches the chapters of every book, not just the current one, and returns the first that lists
// the level. The chapter comes from LoadJson and not from the bank, so do not compare its pointer
// with currentChapter to tell whether they are the same.
std::shared_ptr<Chapter> LevelManager::GetLevelChapter(const std::string& levelName) const
{
    Chapter decoder;
    for (const auto& book : m_BookBank->Books()) {
        Platform::Core::Log("Book " + book->name);
        for (const std::string& name : book->chapterNames) {
            const std::string path = ResourcePath(chaptersPath, name);
            std::shared_ptr<Chapter> chapter;
            try {
                chapter = Utilities::FileUtility::LoadJson(decoder, path, true);
            } catch (const std::exception& e) {
                // The chapter stays null after an exception, so the test below skips it and the
                // search goes on with the next one.
                Platform::Core::LogException(e, path);
            }
            if (!chapter) {
                Platform::Core::LogWarning(path + " couldn't be loaded");
                continue;
            }
            if (std::find(chapter->levelIds.begin(), chapter->levelIds.end(), levelName) != chapter->levelIds.end()) {
                return chapter;
            }
        }
    }
    return nullptr;
}

std::string LevelManager::GetLevelRoot(std::string_view name)
{
    static constexpr std::array<std::string_view, 3> kSuffixes{"Faci", "Easy", "Hard"};
    for (std::string_view suffix : kSuffixes) {
        // The size test comes first because the subtraction would wrap around for a name shorter
        // than the suffix. "Tri3Hard" gives "Tri3"; a single suffix is removed, so "AEasyHard"
        // gives "AEasy".
        if (name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix) {
            return std::string(name.substr(0, name.size() - suffix.size()));
        }
    }
    return std::string(name);
}

// The list is searched for the root, not the full name: with "L4" in it, "L4Easy", "L4Hard" and
// "L4" all return true.
bool LevelManager::LevelIsDoneWithOtherDifficulty(std::string_view name) const
{
    const std::string root = GetLevelRoot(name);
    return std::find(levelsCompletedInAnotherDifficultyLevel.begin(), levelsCompletedInAnotherDifficultyLevel.end(),
                     root) != levelsCompletedInAnotherDifficultyLevel.end();
}

} // namespace Mirabon::Zovudedu::Core::Levels
