#pragma once
// Coin-look points: the day point's behaviour (a character head at full size,
// coin faces on targets, a spin on second-step targets, one coin to the wallet
// on completion) with class-wide fields of their own, but every point's small
// dot has its own random tint, not copied by Clone, and in proof input every
// point takes the small form (m_ForceMinimized, set by the level's GUI pass).

#include "game/elements/skins/day/DayPointBehaviour.h"

namespace Mirabon::Zovudedu::Skins::Tobrin {

class SkinTobrinPnt : public Day::DayPointBehaviour<SkinTobrinPnt> {
public:
    explicit SkinTobrinPnt(ElementBase* elt = nullptr);

    Platform::Core::Color DotTint() const { return m_Color; }

    Platform::Core::Color m_Color{1.0f, 0.0f, 0.0f, 1.0f};
};

} // namespace Mirabon::Zovudedu::Skins::Tobrin
