#include "game/elements/skins/tobrin/SkinTobrinPnt.h"

#include "platform/core/Random.h"

namespace Mirabon::Zovudedu::Skins::Tobrin {

using Platform::Core::Random;

SkinTobrinPnt::SkinTobrinPnt(ElementBase* elt) : Day::DayPointBehaviour<SkinTobrinPnt>(elt)
{
    m_Color = {Random::value(), Random::value(), Random::value(), 1.0f};
}

} // namespace Mirabon::Zovudedu::Skins::Tobrin
