#pragma once
// Day points: the day point's behaviour with a random tint of the base skin's
// colour for the small dot.

#include "game/elements/skins/day/DayPointBehaviour.h"

namespace Mirabon::Zovudedu::Skins::Day {

class SkinDayPnt : public DayPointBehaviour<SkinDayPnt> {
public:
    explicit SkinDayPnt(ElementBase* elt = nullptr);

    Platform::Core::Color DotTint() const { return color; }
};

} // namespace Mirabon::Zovudedu::Skins::Day
