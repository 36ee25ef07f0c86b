#pragma once
// The saved progress of one child profile: the chapters played with their level
// statuses, the coin total, the options kept with the progress and the number of
// resets. Stored under "progression" in the profile's typed store.

#include "game/levels/progress/ChapterStatus.h"
#include "game/levels/progress/Difficulty.h"

#include "platform/io/serialization/Serializable.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Levels {
class Chapter;
}

namespace Mirabon::Zovudedu::Core::Progression {

class PlayerStatus : public Platform::Io::Serializable {
public:
    using ChapterPtr = std::shared_ptr<ChapterStatus>;
    using LevelPtr = std::shared_ptr<LevelStatus>;

    std::vector<ChapterPtr> chapters;
    // Counts the resets of the progress.
    int version = 0;

    int Coins() const { return coins; }
    void SetCoins(int value) { coins = value; }
    Progression::Difficulty Difficulty() const { return difficulty; }
    void SetDifficulty(Progression::Difficulty value) { difficulty = value; }
    bool IsRightHanded() const { return isRightHanded; }
    void SetIsRightHanded(bool value) { isRightHanded = value; }
    bool IsGameFinished() const { return isGameFinished; }
    void SetIsGameFinished(bool value) { isGameFinished = value; }
    int LastChapterPlayed() const { return lastChapterPlayed; }
    void SetLastChapterPlayed(int value) { lastChapterPlayed = value; }

    // Won level statuses summed over every chapter.
    int TotalCompletedLevels() const;
    std::vector<ChapterPtr>& GetChapters() { return chapters; }

    ChapterPtr GetOrCreateChapterStatus(const Levels::Chapter& chapter) { return GetOrCreateChapter(chapter, true); }
    // The first status whose id is the chapter's name. A created one is appended
    // with one level status per level id of the chapter, in its order; a found one
    // gets a fresh status for each level id it lacks. A look-up changes nothing.
    ChapterPtr GetOrCreateChapter(const Levels::Chapter& chapter, bool createIfNotFound);
    LevelPtr GetOrCreateLevelStatus(const Levels::Chapter& chapter, const std::string& levelId)
    {
        return GetLevelStatus(chapter, levelId, true);
    }
    LevelPtr GetLevelStatus(const Levels::Chapter& chapter, const std::string& levelId)
    {
        return GetLevelStatus(chapter, levelId, false);
    }
    LevelPtr GetLevelStatus(const Levels::Chapter& chapter, const std::string& levelId, bool createIfNotFound);
    // The first level status of that id; a created one is appended.
    static LevelPtr GetOrCreateLevel(ChapterStatus& chapterStatus, const std::string& levelId, bool createIfNotFound);

    void VisitFields(Platform::Io::FieldVisitor& fields) override;

private:
    int coins = 0;
    Progression::Difficulty difficulty = Progression::Difficulty::Normal;
    bool isRightHanded = true;
    // Only records converted from the old per-slot format set it.
    bool isGameFinished = false;
    int lastChapterPlayed = 0;
};

// The progress records in the type registry, so that a file store can create
// them by name; later calls do nothing.
void RegisterProgressionTypes();

} // namespace Mirabon::Zovudedu::Core::Progression
