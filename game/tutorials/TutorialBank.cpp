#include "game/tutorials/TutorialBank.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

std::string TutorialBank::BadgeInfo::GetFullPath() const { return m_TexPath + (m_IsRecto ? "_NORMAL" : "_RECIP"); }

std::string TutorialBank::BadgeInfo::GetFullPathSelected() const
{
    return m_TexPath + (m_IsRecto ? "_select_NORMAL" : "_select_RECIP");
}

std::vector<TutorialBank::BadgeInfoPtr> TutorialBank::GetBadgeInfo(const std::string& /*tutoName*/) { return {}; }

std::string TutorialBank::GetBadgeTexPath(const std::string& /*tutoName*/) { return {}; }

TutorialBank::BadgeInfoPtr TutorialBank::GetUltimateBadgeInfo() { return m_UltimateBadgeInfo; }

TutorialBank::EvoInfoPtr TutorialBank::GetEvoInfo(const std::string& /*tutoName*/) { return nullptr; }

TutorialBank::BadgeInfoPtr TutorialBank::GetBadgeFromRuleName(const std::string& /*ruleName*/) { return nullptr; }

void TutorialBank::InitBadgesInfoIfNecessary() {}

void TutorialBank::InitEvoInfoIfNecessary() {}

void TutorialBank::ResetStatics()
{
    m_UltimateBadgeInfo = nullptr;
    m_LBadgeInfo.clear();
    m_LEvoInfo.clear();
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
