/*
 * Lists a chapter's stored fields, compares two chapters whatever the order of their levels, and
 * looks up the status of a shipped level. PlayerStatus.cpp relies on the look-up to tell which
 * levels a record lacks.
 */
#include "game/levels/progress/ChapterStatus.h"

#include "game/levels/records/Chapter.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Mirabon::Zovudedu::Core::Progression {

void ChapterStatus::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("id", id);
    fields.Field("levels", levels);
}

bool ChapterStatus::Equals(const ChapterStatus* other) const
{
    if (other == nullptr) {
        return false;
    }
    if (other == this) {
        return true;
    }
    // The sizes must match first: the walk below covers this chapter's levels alone, so [A]
    // against [A, B] would otherwise pass.
    if (id != other->id || levels.size() != other->levels.size()) {
        return false;
    }
    // Order does not matter, but each level of the other pairs with one level of
    // this chapter only, so that the comparison is the same both ways.
    std::vector<bool> paired(other->levels.size(), false);
    return std::all_of(levels.begin(), levels.end(), [&](const std::shared_ptr<LevelStatus>& mine) {
        for (std::size_t i = 0; i < other->levels.size(); ++i) {
            const std::shared_ptr<LevelStatus>& theirs = other->levels[i];
            // Two null entries pair with each other. With [A, A] against [A, B], the second A
            // finds index 0 taken and B unequal, so the result is false.
            if (!paired[i] && (mine ? mine->Equals(theirs.get()) : theirs == nullptr)) {
                paired[i] = true;
                return true;
            }
        }
        return false;
    });
}

std::vector<std::shared_ptr<LevelStatus>>::const_iterator
ChapterStatus::FindShippedLevel(const std::string& levelId) const
{
    const std::string name = Levels::Chapter::RemoveLevelIdSubDir(levelId);
    // The first entry matching either form wins, in list order.
    return std::find_if(levels.begin(), levels.end(),
                        [&](const auto& level) { return level && (level->id == levelId || level->id == name); });
}

} // namespace Mirabon::Zovudedu::Core::Progression
