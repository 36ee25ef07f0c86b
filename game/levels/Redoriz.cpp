/*
 * Holds the badge records of the badge book: a badge wraps its info, can be linked to the one on
 * its other face, and is found again by category and name.
 */
#include "game/levels/Redoriz.h"

#include "game/levels/BadgeButton.h"

namespace Mirabon::Zovudedu::Core::Levels {

Redoriz::Badge::Badge(BadgeInfoPtr badgeInfo) : info(std::move(badgeInfo)) {}

// Links one way only, so a pair needs a call on each badge. The face is written to the info, which
// must not be null.
void Redoriz::Badge::SetFlippedBadge(const std::shared_ptr<Badge>& other, bool isRecto)
{
    flippedBadge = other;
    info->m_IsRecto = isRecto;
}

Redoriz::EvoDisplay::EvoDisplay(EvoInfoPtr evoInfo) : m_Info(std::move(evoInfo)) {}

std::string Redoriz::EvoDisplay::GetName() const { return m_Info ? m_Info->m_Name : std::string(); }

Redoriz::Redoriz(Progression::ProgressionStatusManager* progress, Utilities::FontManager* fonts)
    : progressionStatusManager(progress), fontManager(fonts)
{
}

Redoriz::~Redoriz() = default;

void Redoriz::Init() {}

void Redoriz::CreateBadgeList() {}

std::vector<Redoriz::BadgePtr> Redoriz::AddLevelBadge(const Progression::LevelStatus& /*levelStatus*/,
                                                      const Chapter& /*chapter*/)
{
    return {};
}

void Redoriz::AddCurrentLevelBadge() {}

void Redoriz::AddFocusedBadge(const BadgeInfoPtr& /*badgeInfo*/) {}

void Redoriz::AddUltimateBadge() {}

Redoriz::BadgePtr Redoriz::FindBadge(Category category, const std::string& name) const
{
    // Uses find because operator[] would insert an empty list for an unknown category and cannot
    // be called in a const method.
    const auto list = m_DBadgesPerCat.find(category);
    if (list == m_DBadgesPerCat.end()) {
        return nullptr;
    }
    // With duplicate names the first in the list wins.
    for (const auto& badge : list->second) {
        if (badge->GetName() == name) {
            return badge;
        }
    }
    return nullptr;
}

void Redoriz::ComputeFlippedBadge(const BadgePtr& /*badge*/) {}

} // namespace Mirabon::Zovudedu::Core::Levels
