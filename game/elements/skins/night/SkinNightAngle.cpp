#include "game/elements/skins/night/SkinNightAngle.h"

namespace Mirabon::Zovudedu::Skins::Nigth {

std::shared_ptr<SkinEltBase> SkinNightAngle::Clone() const
{
    auto skin = std::make_shared<SkinNightAngle>(element);
    skin->Copy(*this);
    return skin;
}

} // namespace Mirabon::Zovudedu::Skins::Nigth
