/*
 * Gives each day point a random colour, and signs up a reset of this look's own m_ForceMinimized
 * flag for tests.
 */
#include "game/elements/skins/day/SkinDayPnt.h"

#include "platform/core/Random.h"
#include "platform/core/StateReset.h"

namespace Mirabon::Zovudedu::Skins::Day {

using Platform::Core::Random;

SkinDayPnt::SkinDayPnt(ElementBase* elt) : DayPointBehaviour<SkinDayPnt>(elt)
{
    // Alpha stays 1, so the dot is opaque; DotTint returns this colour when Draw paints a point
    // that is no target.
    color = {Random::value(), Random::value(), Random::value(), 1.0f};
}

} // namespace Mirabon::Zovudedu::Skins::Day

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Skins::Day::SkinDayPnt", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Skins::Day::SkinDayPnt::m_ForceMinimized = false; },
    [] { return !Mirabon::Zovudedu::Skins::Day::SkinDayPnt::m_ForceMinimized; });
} // namespace
