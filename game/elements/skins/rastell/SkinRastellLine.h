#pragma once
// Painter lines: one flat ribbon material tinted by the element's state.

#include "game/elements/skins/SkinLineBase.h"

#include <optional>

namespace Mirabon::Zovudedu::Skins::Rastell {

class SkinRastellLine : public SkinLineBase {
public:
    static constexpr const char* MaterialPath = "Skin/Rastell/Fx/RastellMat";

    explicit SkinRastellLine(ElementBase* elt = nullptr);

    std::shared_ptr<SkinEltBase> Clone() const override;
    void SetSkinInfoFromState(State state) override;
    // Every frame, from the ribbon's component: the ribbon's own material takes the
    // state's colour whenever it shows another one (a new ribbon, a new state).
    void Update(Platform::Engine::GameObject* meshObject) override;

private:
    // The colour of the last state given; none before the first. The tint of the
    // skin (`color`) starts as it but also takes the effects' colours and alphas,
    // which the ribbons of every look leave out.
    std::optional<Color> m_StateColour;
};

} // namespace Mirabon::Zovudedu::Skins::Rastell
