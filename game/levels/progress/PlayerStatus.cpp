/*
 * Finds or creates the chapter and level statuses inside a player's record, counts the won levels,
 * and registers the record types by name. Level requests go through the chapter first, so asking
 * for one level with creation on also completes its chapter's list. Both look-ups hand out the
 * shared objects held in the record, so a caller's changes show up in it directly.
 */
#include "game/levels/progress/PlayerStatus.h"

#include "game/levels/records/Chapter.h"

#include "platform/core/TypeRegistry.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Core::Progression {

using Platform::Io::FieldFlags;

namespace {

// A record saved before its chapter gained levels, or cut short, has no status for
// some of them: the map draws no icon and Next never leads there. Each one it lacks
// comes in fresh, as in a new chapter, after the status of the level before it;
// what the record holds stays as it is, statuses of levels no longer shipped too.
void AddMissingLevels(ChapterStatus& status, const Levels::Chapter& chapter)
{
    auto& levels = status.levels;
    // The index where the next missing level goes. It is an index, not an iterator, because insert
    // may move the list's storage. With a record [A, C] and shipped levels A, B, C: A is found and
    // sets it to 1, B is inserted at 1 and moves it to 2, then C is found at 2, giving [A, B, C].
    std::size_t at = 0;
    for (const auto& levelId : chapter.levelIds) {
        const auto found = status.FindShippedLevel(levelId);
        if (found != levels.cend()) {
            // Follows the found entry even when the record's order differs from the chapter's.
            at = static_cast<std::size_t>(found - levels.cbegin()) + 1;
            continue;
        }
        levels.insert(levels.begin() + static_cast<std::ptrdiff_t>(at), std::make_shared<LevelStatus>(levelId));
        ++at;
    }
}

} // namespace

int PlayerStatus::TotalCompletedLevels() const
{
    int total = 0;
    for (const auto& chapter : chapters) {
        if (!chapter) {
            continue;
        }
        for (const auto& level : chapter->levels) {
            // The && binds before the ?:, so a null entry adds 0.
            total += level && level->isWon ? 1 : 0;
        }
    }
    return total;
}

PlayerStatus::ChapterPtr PlayerStatus::GetOrCreateChapter(const Levels::Chapter& chapter, bool createIfNotFound)
{
    for (const auto& status : chapters) {
        if (status && status->id == chapter.name) {
            // A plain look-up must leave the record as it is, so the list is completed only when
            // creation is allowed.
            if (createIfNotFound) {
                AddMissingLevels(*status, chapter);
            }
            return status;
        }
    }
    if (!createIfNotFound) {
        return nullptr;
    }
    auto created = std::make_shared<ChapterStatus>(chapter.name);
    chapters.push_back(created);
    for (const auto& levelId : chapter.levelIds) {
        // An id listed twice in the chapter gets one status, as the second call finds the first
        // one's.
        GetOrCreateLevel(*created, levelId, true);
    }
    return created;
}

PlayerStatus::LevelPtr PlayerStatus::GetLevelStatus(const Levels::Chapter& chapter, const std::string& levelId,
                                                    bool createIfNotFound)
{
    const ChapterPtr status = GetOrCreateChapter(chapter, createIfNotFound);
    // With creation on, an id outside the chapter's own list is still appended at the end of its
    // statuses.
    return status ? GetOrCreateLevel(*status, levelId, createIfNotFound) : nullptr;
}

PlayerStatus::LevelPtr PlayerStatus::GetOrCreateLevel(ChapterStatus& chapterStatus, const std::string& levelId,
                                                      bool createIfNotFound)
{
    for (const auto& level : chapterStatus.levels) {
        if (level && level->id == levelId) {
            return level;
        }
    }
    if (!createIfNotFound) {
        return nullptr;
    }
    auto created = std::make_shared<LevelStatus>(levelId);
    chapterStatus.levels.push_back(created);
    return created;
}

void PlayerStatus::VisitFields(Platform::Io::FieldVisitor& fields)
{
    // Given to the fields that are private members; chapters and version are public and go without
    // it.
    const FieldFlags hidden = FieldFlags::Private | FieldFlags::SerializeField | FieldFlags::JsonProperty;
    fields.Field("chapters", chapters);
    fields.Field("coins", coins, hidden);
    fields.Field("difficulty", difficulty, hidden);
    fields.Field("isRightHanded", isRightHanded, hidden);
    fields.Field("isGameFinished", isGameFinished, hidden);
    fields.Field("lastChapterPlayed", lastChapterPlayed, hidden);
    fields.Field("version", version);
}

namespace {

bool RegisterAll()
{
    using Platform::Core::TypeRegistry;
    using Platform::Io::Serializable;
    // Comes before the registrations, which all name Serializable as their base.
    Serializable::RootType();
    TypeRegistry::Register<LevelStatus, Serializable>("Mirabon.Zovudedu.Core.Progression.LevelStatus");
    TypeRegistry::Register<ChapterStatus, Serializable>("Mirabon.Zovudedu.Core.Progression.ChapterStatus");
    TypeRegistry::Register<PlayerStatus, Serializable>("Mirabon.Zovudedu.Core.Progression.PlayerStatus");
    return true;
}

} // namespace

void RegisterProgressionTypes()
{
    // A function-local static is initialized once, even with several threads calling, so each
    // manager's constructor can call this freely.
    static const bool registered = RegisterAll();
    (void)registered;
}

} // namespace Mirabon::Zovudedu::Core::Progression
