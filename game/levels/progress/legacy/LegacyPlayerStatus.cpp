/*
 * Turns an old player record into the current PlayerStatus, with each chapter converting its own
 * levels, and registers the legacy types that reading such records needs. The constructor triggers
 * the registration, so creating a record is enough.
 */
#include "game/levels/progress/legacy/LegacyPlayerStatus.h"

#include "platform/core/TypeRegistry.h"

namespace Mirabon::Zovudedu::Core::Progression {

LegacyPlayerStatus::LegacyPlayerStatus()
{
    RegisterLegacyProgressionTypes();
}

// Name, slot numbers, the practice flag and the difficulty text have no counterpart here and are
// left behind.
std::shared_ptr<PlayerStatus> LegacyPlayerStatus::ToPlayerStatus() const
{
    auto status = std::make_shared<PlayerStatus>();
    status->SetCoins(m_NbCoins);
    // Uses the enum and not the stored text: unless the enum was set beforehand, "Hard" in
    // m_ChoiceDifficulty still converts as Normal.
    status->SetDifficulty(m_ChoiceDifficultyEnum);
    status->SetIsRightHanded(m_ChoiceRightHanded);
    status->SetIsGameFinished(m_IsGameFinished);
    status->SetLastChapterPlayed(m_LastChapterPlayed);
    status->version = 0;
    status->chapters.reserve(chapters.size());
    for (const auto& chapter : chapters) {
        // Null chapters are skipped, so the reserved size is an upper bound.
        if (chapter) {
            status->chapters.push_back(chapter->ToChapterStatus());
        }
    }
    return status;
}

bool LegacyPlayerStatus::Equals(const LegacyPlayerStatus* other) const
{
    if (other == nullptr) {
        return false;
    }
    return chapters == other->chapters && name == other->name && slot == other->slot &&
           slotTextNum == other->slotTextNum && m_UnlockedPractice == other->m_UnlockedPractice &&
           m_NbCoins == other->m_NbCoins && m_ChoiceDifficultyEnum == other->m_ChoiceDifficultyEnum &&
           m_ChoiceDifficulty == other->m_ChoiceDifficulty && m_ChoiceRightHanded == other->m_ChoiceRightHanded &&
           m_IsGameFinished == other->m_IsGameFinished && m_LastChapterPlayed == other->m_LastChapterPlayed;
}

void LegacyPlayerStatus::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("chapters", chapters);
    fields.Field("name", name);
    fields.Field("slot", slot);
    fields.Field("slotTextNum", slotTextNum);
    fields.Field("m_UnlockedPractice", m_UnlockedPractice);
    fields.Field("m_NbCoins", m_NbCoins);
    fields.Field("m_ChoiceDifficultyEnum", m_ChoiceDifficultyEnum);
    fields.Field("m_ChoiceDifficulty", m_ChoiceDifficulty);
    fields.Field("m_ChoiceRightHanded", m_ChoiceRightHanded);
    fields.Field("m_IsGameFinished", m_IsGameFinished);
    fields.Field("m_LastChapterPlayed", m_LastChapterPlayed);
}

namespace {

bool RegisterAll()
{
    using Platform::Core::TypeRegistry;
    using Platform::Io::Serializable;
    // Comes first because the registrations below name Serializable as their base.
    Serializable::RootType();
    TypeRegistry::Register<Legacy::LegacyLevelStatus, Serializable>(
        "Mirabon.Zovudedu.Core.Progression.Legacy.LegacyLevelStatus");
    TypeRegistry::Register<Legacy::LegacyChapterStatus, Serializable>(
        "Mirabon.Zovudedu.Core.Progression.Legacy.LegacyChapterStatus");
    TypeRegistry::Register<LegacyPlayerStatus, Serializable>("Mirabon.Zovudedu.Core.Progression.LegacyPlayerStatus");
    return true;
}

} // namespace

void RegisterLegacyProgressionTypes()
{
    // The static runs RegisterAll once, on the first call. RegisterAll must not create a player or
    // chapter record: their constructors call this function, and entering it again during the
    // initialization is undefined behaviour.
    static const bool registered = RegisterAll();
    (void)registered;
}

} // namespace Mirabon::Zovudedu::Core::Progression
