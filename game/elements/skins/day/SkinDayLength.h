#pragma once
// Day length markers look exactly like the night ones.

#include "game/elements/skins/night/SkinNightLength.h"

namespace Mirabon::Zovudedu::Skins::Day {

class SkinDayLength : public Nigth::SkinNightLength {
public:
    using SkinNightLength::SkinNightLength;

    std::shared_ptr<SkinEltBase> Clone() const override;
};

} // namespace Mirabon::Zovudedu::Skins::Day
