/*
 * Ranks buttons by the side of the badge they carry. Compare and Sort both get the badge from
 * BadgeOf, whose null result for other buttons makes them equal to anything in Compare and puts
 * them in the second group in Sort.
 */
#include "game/levels/badges/ButtonComparer.h"

#include "game/levels/badges/BadgeButton.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Levels {

namespace {

// The badge of a badge button; none for every other button.
const Redoriz::Badge* BadgeOf(const Zovudedu::Display::Buttons::Button& button)
{
    const auto* badgeButton = dynamic_cast<const BadgeButton*>(&button);
    return badgeButton != nullptr ? badgeButton->GetBadge().get() : nullptr;
}

} // namespace

int ButtonComparer::Compare(const Zovudedu::Display::Buttons::Button& a, const Zovudedu::Display::Buttons::Button& b)
{
    const auto* badgeA = BadgeOf(a);
    const auto* badgeB = BadgeOf(b);
    if (badgeA == nullptr || badgeB == nullptr || badgeA->IsRecto() == badgeB->IsRecto()) {
        return 0;
    }
    return badgeA->IsRecto() ? 1 : -1;
}

void ButtonComparer::Sort(std::vector<std::shared_ptr<Zovudedu::Display::Buttons::Button>>& buttons)
{
    // Null entries stay in the list, in the second group. For example, [recto A, plain B, verso C,
    // verso D] becomes [C, D, A, B].
    std::stable_partition(buttons.begin(), buttons.end(), [](const auto& button) {
        const auto* badge = button ? BadgeOf(*button) : nullptr;
        return badge != nullptr && !badge->IsRecto();
    });
}

} // namespace Mirabon::Zovudedu::Core::Levels
