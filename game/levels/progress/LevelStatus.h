#pragma once
// The saved progress of one level of one chapter.

#include "platform/io/serialization/Serializable.h"

#include <string>

namespace Mirabon::Zovudedu::Core::Progression {

class LevelStatus : public Platform::Io::Serializable {
public:
    LevelStatus() = default;
    explicit LevelStatus(std::string levelId) : id(std::move(levelId)) {}

    std::string id;
    // The level menu groups a chapter's levels by it.
    int difficulty = 0;
    // The price that unlocks the level from the level menu; 0 unlocks it when the
    // level before it is won.
    int coins = 0;
    bool locked = false;
    bool isWon = false;
    // Set on every win.
    bool star1 = false;
    // Once true they stay true.
    bool star2 = false;
    bool star3 = false;

    void VisitFields(Platform::Io::FieldVisitor& fields) override;

    // Value equality over the eight fields.
    bool Equals(const LevelStatus* other) const;
};

} // namespace Mirabon::Zovudedu::Core::Progression
