#pragma once
// The saved progress of one chapter: one level status per level, in the
// chapter's level order.

#include "game/levels/progress/LevelStatus.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Progression {

class ChapterStatus : public Platform::Io::Serializable {
public:
    ChapterStatus() = default;
    explicit ChapterStatus(std::string chapterName) : id(std::move(chapterName)) {}

    // The chapter's name.
    std::string id;
    // Shared, as the menus and the play scene hold the status they change.
    std::vector<std::shared_ptr<LevelStatus>> levels;

    void VisitFields(Platform::Io::FieldVisitor& fields) override;

    // Same id, same number of levels, and each level of this chapter equals a
    // level of the other, each of the other's levels used once, in any order.
    bool Equals(const ChapterStatus* other) const;
    // The status kept for a shipped level id: under that id or, as the level menu
    // records it, under its name alone; the end of the list when there is none.
    std::vector<std::shared_ptr<LevelStatus>>::const_iterator FindShippedLevel(const std::string& levelId) const;
};

} // namespace Mirabon::Zovudedu::Core::Progression
