#pragma once
// The painter's backdrop: a paper background, a framing mask over the elements and
// two corner foregrounds.

#include "game/elements/skins/SkinBackGroundBase.h"

namespace Mirabon::Zovudedu::Skins::Rastell {

class SkinRastellBackGround : public SkinBackGroundBase {
public:
    void LoadBackGround() override;
};

} // namespace Mirabon::Zovudedu::Skins::Rastell
