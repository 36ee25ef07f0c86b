#include "game/elements/skins/day/SkinDayPnt.h"

#include "platform/core/Random.h"

namespace Mirabon::Zovudedu::Skins::Day {

using Platform::Core::Random;

SkinDayPnt::SkinDayPnt(ElementBase* elt) : DayPointBehaviour<SkinDayPnt>(elt)
{
    color = {Random::value(), Random::value(), Random::value(), 1.0f};
}

} // namespace Mirabon::Zovudedu::Skins::Day
