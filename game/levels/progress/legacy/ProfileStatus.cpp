/*
 * Keeps coins and, for the level design selected by name, the lock states and stars of chapters
 * and levels. Chapter and level lookups go through CurrentLevelDesign, so a design must be
 * selected first or they throw. The private finders search in list order and, when asked, append a
 * missing entry; the public methods then open a Locked result if the design is fully open.
 * Statuses are handed out as shared pointers, so what a caller changes on one changes the stored
 * record.
 */
#include "game/levels/progress/legacy/ProfileStatus.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <limits>

namespace Mirabon::Zovudedu::Core::Progression::Legacy {

namespace {

// Text for the logs and ToString; a value outside the enumeration, such as one cast from 7, comes
// out as its number, "7".
std::string LockStateName(ProfileStatus::LockState state)
{
    switch (state) {
    case ProfileStatus::LockState::Won:
        return "Won";
    case ProfileStatus::LockState::Locked:
        return "Locked";
    case ProfileStatus::LockState::Opened:
        return "Opened";
    }
    return std::to_string(static_cast<int>(state));
}

} // namespace

void ProfileStatus::Status::Unlock()
{
    lockState = LockState::Opened;
    stars = 0;
}

std::string ProfileStatus::Status::ToString() const
{
    return "Status: " + LockStateName(lockState) + " stars:" + std::to_string(stars);
}

std::string ProfileStatus::LevelStatus::ToString() const
{
    return "LevelStatus: " + id + " " + Status::ToString();
}

void ProfileStatus::ChapterStatus::SetStatus(LockState state)
{
    // Sets the state of the chapter alone; its levels keep theirs. The -1 is the chapter's own
    // star field, which CountNbStars does not use: it sums the levels.
    lockState = state;
    stars = -1;
}

int ProfileStatus::ChapterStatus::CountNbStars() const
{
    int total = 0;
    for (const auto& level : levels) {
        if (!level) {
            continue;
        }
        if (level->IsWon()) {
            total += level->stars;
        } else if (level->stars > 0) {
            Platform::Core::LogError("st invalid state: " + level->ToString());
        }
    }
    return total;
}

std::string ProfileStatus::ChapterStatus::ToString() const
{
    return "ChapterStatus : " + std::string(lastWonLevel ? "True" : "False") + " " + Status::ToString() + " - " +
           std::to_string(CountNbStars());
}

void ProfileStatus::SetCoins(int value)
{
    // Summed in 64 bits because int addition could overflow before the limits are applied. With 10
    // coins, -25 gives -15 and is stored as 0; with the largest int, +1 is stored as the largest
    // int.
    const long long total = static_cast<long long>(coins) + value;
    coins = total < 0 ? 0 : static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

void ProfileStatus::SetCurrentLevelDesign(std::string name)
{
    currentLevelDesign = std::move(name);
    // Runs on a repeated selection of the same name too, so chapters created in an unlisted design
    // are gone from this profile after the call.
    m_UnlistedDesign.reset();
}

std::shared_ptr<ProfileStatus::LevelDesignStatus> ProfileStatus::CurrentLevelDesign()
{
    if (!currentLevelDesign) {
        throw NoCurrentLevelDesignException();
    }
    // A listed design wins over the unlisted one, and the first of two equal names is taken. Null
    // entries are skipped here and in the finders below.
    for (const auto& design : levelDesignStatuses) {
        if (design && design->name == *currentLevelDesign) {
            return design;
        }
    }
    // Kept while its name is current, so that what a caller sets on it is not lost.
    if (!m_UnlistedDesign || m_UnlistedDesign->name != *currentLevelDesign) {
        // The name is compared as well because currentLevelDesign is a public field and can change
        // without the setter. The new design is not added to levelDesignStatuses.
        m_UnlistedDesign = std::make_shared<LevelDesignStatus>();
        m_UnlistedDesign->name = *currentLevelDesign;
    }
    return m_UnlistedDesign;
}

std::shared_ptr<ProfileStatus::ChapterStatus> ProfileStatus::FindChapter(int index, bool create)
{
    const auto design = CurrentLevelDesign();
    for (const auto& chapter : design->chapters) {
        if (chapter && chapter->index == index) {
            return chapter;
        }
    }
    // Without create, a miss leaves the design as it was; with it, the new chapter starts Locked
    // with 0 stars and is found by the next call.
    if (!create) {
        return nullptr;
    }
    auto chapter = std::make_shared<ChapterStatus>();
    chapter->index = index;
    design->chapters.push_back(chapter);
    return chapter;
}

std::shared_ptr<ProfileStatus::LevelStatus> ProfileStatus::FindLevel(ChapterStatus& chapter, const std::string& levelId,
                                                                     bool create)
{
    for (const auto& level : chapter.levels) {
        if (level && level->id == levelId) {
            return level;
        }
    }
    if (!create) {
        return nullptr;
    }
    auto level = std::make_shared<LevelStatus>();
    level->id = levelId;
    chapter.levels.push_back(level);
    return level;
}

void ProfileStatus::OpenIfFullyOpen(Status& status)
{
    // Only Locked is changed: a Won status keeps its stars, which Unlock would set to 0. The
    // change is made on the stored status, so it remains if fullyOpen is later switched off.
    if (CurrentLevelDesign()->fullyOpen && status.lockState == LockState::Locked) {
        status.Unlock();
    }
}

std::shared_ptr<ProfileStatus::ChapterStatus> ProfileStatus::GetChapterStatus(int index)
{
    // Returned as stored: a Locked chapter stays Locked here even in a fully open design.
    return FindChapter(index, false);
}

std::shared_ptr<ProfileStatus::ChapterStatus> ProfileStatus::GetOrCreateChapterStatus(int index)
{
    auto chapter = FindChapter(index, true);
    OpenIfFullyOpen(*chapter);
    return chapter;
}

std::shared_ptr<ProfileStatus::LevelStatus> ProfileStatus::GetLevelStatus(int chapterIndex, const std::string& levelId)
{
    const auto chapter = FindChapter(chapterIndex, false);
    auto level = chapter ? FindLevel(*chapter, levelId, false) : nullptr;
    if (level) {
        OpenIfFullyOpen(*level);
    }
    return level;
}

std::shared_ptr<ProfileStatus::LevelStatus> ProfileStatus::GetOrCreateLevelStatus(int chapterIndex,
                                                                                  const std::string& levelId)
{
    // A missing chapter is created along with the level, but only the level is opened; the chapter
    // stays Locked until GetOrCreateChapterStatus returns it.
    auto level = FindLevel(*FindChapter(chapterIndex, true), levelId, true);
    OpenIfFullyOpen(*level);
    return level;
}

} // namespace Mirabon::Zovudedu::Core::Progression::Legacy
