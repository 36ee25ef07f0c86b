/*
 * Lists the stored fields of one level's status and compares two statuses by value.
 */
#include "game/levels/progress/LevelStatus.h"

namespace Mirabon::Zovudedu::Core::Progression {

void LevelStatus::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("id", id);
    fields.Field("difficulty", difficulty);
    fields.Field("coins", coins);
    fields.Field("locked", locked);
    fields.Field("isWon", isWon);
    fields.Field("star1", star1);
    fields.Field("star2", star2);
    fields.Field("star3", star3);
}

bool LevelStatus::Equals(const LevelStatus* other) const
{
    if (other == nullptr) {
        return false;
    }
    if (other == this) {
        return true;
    }
    // A field added to VisitFields needs a comparison here as well; otherwise two statuses that
    // differ in it alone count as equal, and ChapterStatus::Equals pairs them.
    return id == other->id && difficulty == other->difficulty && coins == other->coins && locked == other->locked &&
           isWon == other->isWon && star1 == other->star1 && star2 == other->star2 && star3 == other->star3;
}

} // namespace Mirabon::Zovudedu::Core::Progression
