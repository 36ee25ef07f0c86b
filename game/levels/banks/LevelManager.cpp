/*
 * Turns book, chapter and level names into resource paths, has the banks load them, and keeps the
 * current selection. Initialize registers the manager and fixes the folder paths, then LoadBook
 * reads the books, loads the chosen book's chapters and picks a chapter by index. Levels are not
 * part of that start: they are fetched later by id, from the level bank when it holds them and
 * otherwise from their file. The chapter and level banks are reached through their registered
 * instances, so those must exist before anything can be stored. A separate function builds sample
 * levels from literal coordinates without reading a file.
 */
#include "game/levels/banks/LevelManager.h"

#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/angles/ElementAngleFlat.h"
#include "game/elements/angles/ElementAngleRight.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementParallel.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/json/FileUtility.h"
#include "game/levels/banks/LevelBank.h"
#include "game/scenes/menus/ScMenuLevel.h"

#include "platform/core/Log.h"
#include "platform/core/StateReset.h"
#include "platform/io/DataFolder.h"

#include <algorithm>
#include <array>
#include <exception>

namespace Mirabon::Zovudedu::Core::Levels {

namespace {

// Already relative to the resource roots, so LoadBook passes it on without ResourcePath; booksPath
// plays no part in that load.
constexpr std::string_view kBookFolder = "LD/Book";

} // namespace

LevelManager::LevelManager(std::shared_ptr<BookBank> books, std::shared_ptr<ChapterBank> chapters)
    : m_BookBank(std::move(books)), m_ChapterBank(std::move(chapters))
{
}

LevelManager::~LevelManager()
{
    // Another manager may have registered itself since; destroying this one must then leave that
    // registration alone.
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
        // Loading still works with an empty data path: levelsPath becomes "/Resources/LD/Level",
        // and ResourcePath strips "/Resources/" from it, which leaves "LD/Level".
        m_DataPath.clear();
    }
    chaptersPath = m_DataPath + "/Resources/LD/Chapter";
    booksPath = m_DataPath + "/Resources/LD/Book";
    levelsPath = m_DataPath + "/Resources/LD/Level";
    // Comes last because loading the chapters needs chaptersPath to be set.
    LoadBook(0);
}

std::string LevelManager::ResourcePath(const std::string& folder, std::string_view name) const
{
    const std::string prefix = m_DataPath + "/Resources/";
    // With the data path "D", the folder "D/Resources/LD/Level" and the name "Sub/L3" give
    // "LD/Level/Sub/L3". A folder that does not start with the prefix, or is shorter than it, is
    // used whole.
    std::string path = folder.compare(0, prefix.size(), prefix) == 0 ? folder.substr(prefix.size()) : folder;
    path += '/';
    path += name;
    return path;
}

void LevelManager::LoadBook(int i)
{
    // The books are read again on every call, so the index is checked against the new list and a
    // Book pointer kept from before may no longer be one of the bank's.
    m_BookBank->Load(std::string(kBookFolder), true);
    const auto& books = m_BookBank->Books();
    if (i < 0 || static_cast<std::size_t>(i) >= books.size()) {
        Platform::Core::LogError("No book " + std::to_string(i) + " in " + std::string(kBookFolder) + " (" +
                                 std::to_string(books.size()) + " books)");
        currentBook = nullptr;
        currentChapter = nullptr;
        return;
    }
    // The chapters are loaded into the registered bank but read back below from m_ChapterBank, so
    // the two have to be the same object for the new chapters to be seen here.
    SetBookAndLoadChapters(books[static_cast<std::size_t>(i)]);
    const auto& chapters = m_ChapterBank->chapters;
    // The same index now counts through all the chapters in the bank, not those of this book. If
    // book 0 brought A1 and A2 and book 1 adds B1, LoadBook(1) selects A2. When the index is too
    // high, the book stays current and just the chapter is cleared.
    if (static_cast<std::size_t>(i) >= chapters.size()) {
        Platform::Core::LogError("No chapter " + std::to_string(i) + " loaded for book " + currentBook->name + " (" +
                                 std::to_string(chapters.size()) + " chapters)");
        currentChapter = nullptr;
        return;
    }
    currentChapter = chapters[static_cast<std::size_t>(i)];
}

void LevelManager::SetBookAndLoadChapters(std::shared_ptr<Book> book)
{
    currentBook = std::move(book);
    // A null book clears currentBook but leaves currentChapter and the bank's chapters as they
    // were.
    if (!currentBook) {
        return;
    }
    ChapterBank* bank = ChapterBank::Instance();
    if (bank == nullptr) {
        Platform::Core::LogError("No chapter bank: the chapters of book " + currentBook->name + " are not loaded");
        return;
    }
    // Chapters are requested in the order the book names them, which decides the positions
    // LoadBook indexes for those newly added.
    for (const std::string& name : currentBook->chapterNames) {
        bank->LoadChapter(ResourcePath(chaptersPath, name), true);
    }
}

void LevelManager::SetCurrentChapter(std::shared_ptr<Chapter> chapter)
{
    // Compared by pointer and before the assignment. A chapter read afresh by GetLevelChapter is
    // another object than the bank's copy, so passing it counts as a change even when both came
    // from the same file.
    if (chapter != currentChapter) {
        Scenes::ScMenuLevel::ResetSlidePos();
    }
    currentChapter = std::move(chapter);
    Skins::SkinManager::Instance().UpdateBackground();
}

std::shared_ptr<Level> LevelManager::LoadAndStoreLevel(const std::string& levelId)
{
    const std::string path = ResourcePath(levelsPath, levelId);
    LevelBank* bank = LevelBank::Instance();
    // Without a registered bank there is nowhere to keep the level, so each call reads the file
    // again.
    if (bank == nullptr) {
        return LevelBank::LoadLevel(path, true);
    }
    // The lookup takes the bare id while the load below takes the full path. A hit returns the
    // stored object without touching the file, so callers asking for the same id share one level.
    if (auto stored = bank->GetLevel(levelId)) {
        return stored;
    }
    return bank->LoadAndStoreLevel(path, true);
}

std::shared_ptr<Level> LevelManager::LoadLevelPto(const std::string& levelId) const
{
    return LevelBank::LoadLevel(ResourcePath(levelsPath, levelId), true);
}

std::vector<std::shared_ptr<Level>> LevelManager::GetLevelsFromChapter(const Chapter& chapter) const
{
    std::vector<std::shared_ptr<Level>> found;
    const LevelBank* bank = LevelBank::Instance();
    // The order of levelIds is kept, but an id that does not load leaves no gap: with four ids of
    // which the second fails, found[1] is the third id's level. Positions therefore can't be used
    // as indexes into levelIds.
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

// Walks the books in bank order and each book's chapters in listed order, decoding one file after
// another until a chapter lists the level. An unknown level therefore costs a read of every
// chapter named by every book. The result is not stored in the chapter bank.
std::shared_ptr<Chapter> LevelManager::GetLevelChapter(const std::string& levelName) const
{
    Chapter decoder;
    for (const auto& book : m_BookBank->Books()) {
        Platform::Core::Log("Book " + book->name);
        for (const std::string& name : book->chapterNames) {
            const std::string path = ResourcePath(chaptersPath, name);
            std::shared_ptr<Chapter> chapter;
            // Catching per file keeps one bad chapter from ending the search. A thrown error and a
            // null result both leave chapter empty and lead to the warning below.
            try {
                chapter = Utilities::FileUtility::LoadJson(decoder, path, true);
            } catch (const std::exception& e) {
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
        // The length test must come first: for "ard" the subtraction 3 - 4 would wrap around and
        // substr would throw. "Level12Hard" has 11 characters, so the first 7 remain, "Level12".
        // One suffix at most is removed, so "L1HardEasy" gives "L1Hard".
        if (name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix) {
            return std::string(name.substr(0, name.size() - suffix.size()));
        }
    }
    return std::string(name);
}

bool LevelManager::LevelIsDoneWithOtherDifficulty(std::string_view name) const
{
    // Only the name asked for is shortened, so the list has to hold roots: an entry "Level12Hard"
    // would not match the level "Level12Hard", which is looked up as "Level12".
    const std::string root = GetLevelRoot(name);
    return std::find(levelsCompletedInAnotherDifficultyLevel.begin(), levelsCompletedInAnotherDifficultyLevel.end(),
                     root) != levelsCompletedInAnotherDifficultyLevel.end();
}

std::vector<std::shared_ptr<Level>> LevelManager::CreateLevelsBase() const
{
    using namespace Elements;
    using V = Platform::Core::Vector2;
    constexpr auto S = ElementBase::State::Starter;
    constexpr auto T = ElementBase::State::Target;
    constexpr auto C = ElementBase::State::Constructed;
    std::vector<std::shared_ptr<Level>> out;
    // The returned reference stays valid while out grows, because the vector moves the shared
    // pointers and not the levels they own.
    auto level = [&out](const char* name, std::vector<std::string> tools) -> Level& {
        auto l = std::make_shared<Level>();
        l->name = name;
        l->ActiveTools(std::move(tools));
        out.push_back(l);
        return *l;
    };
    auto points = [](Level& l, std::initializer_list<V> at, ElementBase::State state) {
        for (V p : at) {
            l.elements.push_back(ElementBase::Make<ElementPoint>(p, state));
        }
    };
    const std::vector<std::string> construction{"Segment", "Line", "Circle"};

    Level& segment = level("Segment", {"Segment"});
    points(segment, {{412, 284}, {612, 484}}, S);
    segment.elements.push_back(ElementBase::Make<ElementLineSegment>(V{412, 284}, V{612, 484}, T));

    // The target is the crossing of the two diagonals: (412, 284) to (612, 484) and (412, 484) to
    // (612, 284) meet at (512, 384).
    Level& dot = level("A Dot", {"Segment"});
    points(dot, {{412, 284}, {612, 484}, {412, 484}, {612, 284}}, S);
    points(dot, {{512, 384}}, T);

    // Joining each end of the row at y = 384 to the lower point on the opposite side gives a
    // crossing at x = 512. A segment from there to (512, 334) cuts the row at the target (512,
    // 384).
    Level& another = level("Another Dot", {"Segment"});
    points(another, {{412, 384}, {612, 384}, {512, 334}, {472, 534}, {552, 534}}, S);
    points(another, {{512, 384}}, T);

    Level& two = level("2 Dots", {"Segment"});
    points(two, {{312, 284}, {712, 484}, {312, 484}, {712, 284}, {512, 184}, {512, 584}}, S);
    points(two, {{412, 384}, {612, 384}}, T);

    // An equilateral triangle of side 300: its height is 300 * 0.866 = 259.8, so the third corner
    // lies at y = 484 - 259.8 = 224.2, above the middle x = 512.
    Level& triangle = level("Triangle", {"Segment", "Circle"});
    points(triangle, {{662, 484}, {362, 484}}, S);
    triangle.elements.push_back(ElementBase::Make<ElementLineSegment>(V{362, 484}, V{662, 484}, T));
    triangle.elements.push_back(ElementBase::Make<ElementLineSegment>(V{662, 484}, V{512, 224.2f}, T));
    triangle.elements.push_back(ElementBase::Make<ElementLineSegment>(V{362, 484}, V{512, 224.2f}, T));

    Level& mediatrice = level("Mediatrice", construction);
    points(mediatrice, {{612, 384}, {412, 384}}, S);
    mediatrice.elements.push_back(ElementBase::Make<ElementLineSegment>(V{612, 384}, V{412, 384}, S));
    // Circles of radius 200 around both ends of the segment meet at x = 512, 173.2 to either side
    // of y = 384, which gives about 557.2 and 210.8.
    mediatrice.elements.push_back(ElementBase::Make<ElementLine>(V{512, 557.2f}, V{512, 210.79001f}, T));

    // Two variants with the same line and the same target x = 512: the first starts from a point
    // on the line, the second from one 100 units off it.
    for (const auto& [name, first] :
         {std::pair{"Perpendiculaire", V{512, 384}}, std::pair{"Perpendiculaire2", V{512, 284}}}) {
        Level& perpendicular = level(name, construction);
        points(perpendicular, {first, V{612, 384}}, S);
        perpendicular.elements.push_back(ElementBase::Make<ElementLine>(V{612, 384}, V{412, 384}, S));
        perpendicular.elements.push_back(ElementBase::Make<ElementLine>(V{512, 234}, V{512, 534}, T));
    }

    Level& parallel = level("Parallele", construction);
    points(parallel, {{512, 284}, {592, 384}}, S);
    parallel.elements.push_back(ElementBase::Make<ElementLine>(V{612, 384}, V{412, 384}, S));
    parallel.elements.push_back(ElementBase::Make<ElementLine>(V{312, 284}, V{712, 284}, T));
    parallel.elements.push_back(ElementBase::Make<ElementParallel>(V{312, 284}, V{712, 284}, V{512, 384}, S));

    // The square has a side of 150 on the line y = 384, with corners at x = 512 and 662 and at y =
    // 384 and 234. Just three sides are targets, as the fourth lies on the given line.
    Level& square = level("Carre", construction);
    points(square, {{512, 384}, {662, 384}}, S);
    square.elements.push_back(ElementBase::Make<ElementLine>(V{612, 384}, V{412, 384}, S));
    square.elements.push_back(ElementBase::Make<ElementLineSegment>(V{512, 234}, V{662, 234}, T));
    square.elements.push_back(ElementBase::Make<ElementLineSegment>(V{512, 384}, V{512, 234}, T));
    square.elements.push_back(ElementBase::Make<ElementLineSegment>(V{662, 384}, V{662, 234}, T));
    square.elements.push_back(ElementBase::Make<ElementParallel>(V{662, 384}, V{662, 234}, V{512, 309}, S));
    square.elements.push_back(ElementBase::Make<ElementParallel>(V{512, 234}, V{612, 234}, V{562, 384}, S));
    square.elements.push_back(ElementBase::Make<ElementLength>(V{662, 384}, V{662, 234}, S, false));
    square.elements.push_back(ElementBase::Make<ElementLength>(V{512, 384}, V{512, 234}, S, false));
    square.elements.push_back(ElementBase::Make<ElementAngleRight>(V{662, 384}, V{-150, 0}, V{0, -150}, C));

    Level& bisector = level("Bissectrice", {"Segment", "HalfLine", "Line", "Circle"});
    points(bisector, {{312, 384}, {512, 384}}, S);
    bisector.elements.push_back(ElementBase::Make<ElementLineHalf>(V{312, 384}, V{612, 384}, S));
    bisector.elements.push_back(ElementBase::Make<ElementLineHalf>(V{312, 384}, V{1712, 1384}, S));
    // The second and third vectors are offsets from the corner, not positions: (312, 384) plus
    // (300, 0) and plus (1400, 1000) gives the second points of the two half-lines above.
    bisector.elements.push_back(ElementBase::Make<ElementAngleBase>(V{312, 384}, V{300, 0}, V{1400, 1000}, C));
    bisector.elements.push_back(ElementBase::Make<ElementAngleRight>(V{512, 384}, V{300, 0}, V{0, 300}, C));
    bisector.elements.push_back(ElementBase::Make<ElementAngleFlat>(V{712, 384}, V{300, 0}, V{0, 300}, C));
    // The target direction (282, 90.4) makes about 17.8 degrees with the horizontal, half of the
    // 35.5 degrees of (1400, 1000).
    bisector.elements.push_back(ElementBase::Make<ElementLineHalf>(V{312, 384}, V{594, 474.4f}, T));

    Level& circumcircle = level("Cercle Circonscrit", {"Segment", "HalfLine", "Line", "Circle", "Mediatrice"});
    points(circumcircle, {{312, 384}, {462, 184}, {612, 484}}, S);
    circumcircle.elements.push_back(ElementBase::Make<ElementLineSegment>(V{312, 384}, V{462, 184}, S));
    circumcircle.elements.push_back(ElementBase::Make<ElementLineSegment>(V{612, 484}, V{462, 184}, S));
    circumcircle.elements.push_back(ElementBase::Make<ElementLineSegment>(V{312, 384}, V{612, 484}, S));
    // The centre (487, 359) is equally far from the three corners, at a squared distance of 31250;
    // for (312, 384) that is 175² + 25². The point (662, 384) lies at the same distance.
    circumcircle.elements.push_back(ElementBase::Make<ElementCircle>(V{487, 359}, V{662, 384}, T));
    return out;
}

} // namespace Mirabon::Zovudedu::Core::Levels

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Core::Levels::LevelManager", Platform::Core::StateReset::Stage::Game,
    [] {
        // Looked up when the reset runs, since a manager may not exist then.
        if (auto* levels = Mirabon::Zovudedu::Core::Levels::LevelManager::Instance()) {
            levels->currentChapter = nullptr;
        }
    },
    [] {
        // With no manager there is no chapter to hold, which counts as the start state.
        auto* levels = Mirabon::Zovudedu::Core::Levels::LevelManager::Instance();
        return levels == nullptr || levels->currentChapter == nullptr;
    });
} // namespace
