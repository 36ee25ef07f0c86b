/*
 * Keeps the screen state of the badge book: its opening, active and category values, its character
 * and its button. Opening for one rule name goes through the overload that takes a list.
 */
#include "game/levels/Redoriz.h"

#include "game/levels/BadgeButton.h"

namespace Mirabon::Zovudedu::Core::Levels {

void Redoriz::InitLevel() {}

void Redoriz::Update() {}

void Redoriz::OnGUI() {}

void Redoriz::Open(const std::string& ruleName)
{
    // An empty name stands for no rule at all, so it becomes nullopt and not a list with one empty
    // name; "Segment" becomes a list holding just "Segment".
    if (ruleName.empty()) {
        Open(std::nullopt);
    } else {
        Open(std::vector<std::string>{ruleName});
    }
}

void Redoriz::Open(const std::optional<std::vector<std::string>>& /*ruleNames*/) { openingFrame = true; }

void Redoriz::Close() { m_IsOpened = false; }

void Redoriz::OnClickBtRedoriz() {}

void Redoriz::OnBackButton() {}

void Redoriz::SetActive(bool active) { m_IsActive = active; }

void Redoriz::SetCategory(Category category) { currentCategory = category; }

void Redoriz::OnCategoryDown() {}

void Redoriz::OnCategoryUp() {}

void Redoriz::OnSwipePage() {}

void Redoriz::SetCrtCatDefaultBadge() {}

void Redoriz::UpdateDisplayedBadges() {}

void Redoriz::SetActiveAllBadgeButton(bool active)
{
    // Covers the buttons of every category, not just currentCategory.
    for (auto& [category, buttons] : m_DBadgeBtPerCat) {
        for (auto& button : buttons) {
            button->active = active;
        }
    }
}

bool Redoriz::CheckClickOutside() { return false; }

void Redoriz::SetShepherd(GameObjectPtr character) { shepherd = std::move(character); }

void Redoriz::InitBubbleGoal() {}

void Redoriz::SetRedorizButton(const std::shared_ptr<BT_Redoriz>& button)
{
    // Stored first, so that CreateBadgeCard runs with the new button in place.
    redorizButton = button;
    CreateBadgeCard();
}

void Redoriz::DrawCategory() {}

} // namespace Mirabon::Zovudedu::Core::Levels
