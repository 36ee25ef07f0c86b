#pragma once
// The skin of angle markers in every theme: the marker's texture follows its
// rounded angle (60, 90 or any other) and whether it is in the context state.

#include "game/elements/skins/SkinEltBase.h"

namespace Mirabon::Zovudedu::Skins::Nigth {

class SkinNightAngle : public SkinEltBase {
public:
    using SkinEltBase::SkinEltBase;

    std::shared_ptr<SkinEltBase> Clone() const override;
    void SetSkinInfoFromState(State state) override;

    // The texture path of an angle value in a state; none for states beyond the
    // defined ones.
    static const char* TexturePath(float angle, State state);
};

} // namespace Mirabon::Zovudedu::Skins::Nigth
