#pragma once
// The player record of one slot of the old per-slot progress, read from the
// key-value preferences by the one-time migration and converted into the
// current progress record.

#include "game/levels/progress/Difficulty.h"
#include "game/levels/progress/PlayerStatus.h"
#include "game/levels/progress/legacy/LegacyChapterStatus.h"

#include "platform/io/serialization/Serializable.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Progression {

class LegacyPlayerStatus : public Platform::Io::Serializable {
public:
    LegacyPlayerStatus();

    // Filled by the migration from the slot's chapter records.
    std::vector<std::shared_ptr<Legacy::LegacyChapterStatus>> chapters;
    std::string name;
    int slot = 0;
    int slotTextNum = 0;
    bool m_UnlockedPractice = false;
    int m_NbCoins = 0;
    // The migration sets it from m_ChoiceDifficulty, the stored name.
    Progression::Difficulty m_ChoiceDifficultyEnum = Progression::Difficulty::Normal;
    std::string m_ChoiceDifficulty;
    bool m_ChoiceRightHanded = true;
    bool m_IsGameFinished = false;
    int m_LastChapterPlayed = 0;

    int Coins() const { return m_NbCoins; }
    // A negative value stores 0.
    void SetCoins(int value) { m_NbCoins = value < 0 ? 0 : value; }

    // A new record; version 0, chapters converted in order.
    std::shared_ptr<PlayerStatus> ToPlayerStatus() const;

    // Every field equal; chapters are the same chapter records in the same order.
    bool Equals(const LegacyPlayerStatus* other) const;

    void VisitFields(Platform::Io::FieldVisitor& fields) override;
};

// The legacy records in the type registry, so that the plain-object reader can
// create the chapter and level records of a list; later calls do nothing.
void RegisterLegacyProgressionTypes();

} // namespace Mirabon::Zovudedu::Core::Progression
