/*
 * Clones a day length into a skin of the same class on the same element.
 */
#include "game/elements/skins/day/SkinDayLength.h"

namespace Mirabon::Zovudedu::Skins::Day {

std::shared_ptr<SkinEltBase> SkinDayLength::Clone() const
{
    auto skin = std::make_shared<SkinDayLength>(element);
    skin->CopyLine(*this);
    return skin;
}

} // namespace Mirabon::Zovudedu::Skins::Day
