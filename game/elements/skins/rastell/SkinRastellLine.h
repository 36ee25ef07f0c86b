#pragma once
// Painter lines: one flat ribbon material tinted by the element's state.

#include "game/elements/skins/SkinLineBase.h"

namespace Mirabon::Zovudedu::Skins::Rastell {

class SkinRastellLine : public SkinLineBase {
public:
    static constexpr const char* MaterialPath = "Skin/Rastell/Fx/RastellMat";

    explicit SkinRastellLine(ElementBase* elt = nullptr);

    std::shared_ptr<SkinEltBase> Clone() const override;
    void SetSkinInfoFromState(State state) override;
};

} // namespace Mirabon::Zovudedu::Skins::Rastell
