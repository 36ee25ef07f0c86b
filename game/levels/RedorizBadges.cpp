/*
 * Keeps the badge and the button selected in the badge book.
 */
#include "game/levels/Redoriz.h"

#include "game/levels/BadgeButton.h"

namespace Mirabon::Zovudedu::Core::Levels {

Redoriz::BadgeButtonPtr Redoriz::CreateBadgeButton(const BadgePtr& /*badge*/) { return nullptr; }

void Redoriz::ComputeAllBadgeButton() {}

void Redoriz::CreateBadgeCard() {}

// Leaves m_SelectedButton as it was, so a caller that changes the badge sets the button
// separately. A null badge clears the selection.
void Redoriz::SetSelectedBadge(const BadgePtr& badge) { m_SelectedBadge = badge; }

void Redoriz::SetSelectedButton(const BadgeButtonPtr& button, bool /*animate*/) { m_SelectedButton = button; }

void Redoriz::FlipBadge() {}

void Redoriz::OnBadgeButtonUp(const BadgeButtonPtr& /*button*/) {}

void Redoriz::SetHighlightedBadge(const std::vector<std::string>& /*ruleNames*/) {}

void Redoriz::RemoveAllBadgeHighlight() {}

void Redoriz::HideFlipButton() {}

} // namespace Mirabon::Zovudedu::Core::Levels
