#pragma once
// The skin of angle markers in every theme. So far only what the theme manager
// needs of it: a prototype that clones; its look comes with the night theme.

#include "game/elements/skins/SkinEltBase.h"

namespace Mirabon::Zovudedu::Skins::Nigth {

class SkinNightAngle : public SkinEltBase {
public:
    using SkinEltBase::SkinEltBase;

    std::shared_ptr<SkinEltBase> Clone() const override;
};

} // namespace Mirabon::Zovudedu::Skins::Nigth
