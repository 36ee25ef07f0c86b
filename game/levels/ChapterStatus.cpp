/*
 * Names a chapter's fields for a visitor and compares two chapters by content.
 */
#include "game/levels/ChapterStatus.h"

#include <algorithm>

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
    // The same object needs no search through its levels.
    if (other == this) {
        return true;
    }
    if (id != other->id || levels.size() != other->levels.size()) {
        return false;
    }
    // Order is ignored: levels A, B match B, A. An empty entry here matches only an empty entry
    // there.
    return std::all_of(levels.begin(), levels.end(), [other](const std::shared_ptr<LevelStatus>& mine) {
        return std::any_of(other->levels.begin(), other->levels.end(), [&mine](const std::shared_ptr<LevelStatus>& theirs) {
            return mine ? mine->Equals(theirs.get()) : theirs == nullptr;
        });
    });
}

} // namespace Mirabon::Zovudedu::Core::Progression
