/*
 * Gives each new coin-look point a random opaque tint, and registers the class-wide small-form
 * flag with the tests' state reset.
 */
#include "game/elements/skins/tobrin/SkinTobrinPnt.h"

#include "platform/core/Random.h"
#include "platform/core/StateReset.h"

namespace Mirabon::Zovudedu::Skins::Tobrin {

using Platform::Core::Random;

SkinTobrinPnt::SkinTobrinPnt(ElementBase* elt) : Day::DayPointBehaviour<SkinTobrinPnt>(elt)
{
    // Replaces the red default with three draws from the shared generator, so a seeded run repeats
    // its tints.
    m_Color = {Random::value(), Random::value(), Random::value(), 1.0f};
}

} // namespace Mirabon::Zovudedu::Skins::Tobrin

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Skins::Tobrin::SkinTobrinPnt", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Skins::Tobrin::SkinTobrinPnt::m_ForceMinimized = false; },
    [] { return !Mirabon::Zovudedu::Skins::Tobrin::SkinTobrinPnt::m_ForceMinimized; });
} // namespace
