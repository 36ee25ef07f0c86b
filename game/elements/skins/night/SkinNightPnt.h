#pragma once
// Night points: one glowing dot in every state, 26 units at zoom 1 and below,
// keeping its size on screen when the board zooms in.

#include "game/elements/skins/SkinPntBase.h"
#include "game/foundation/utilities/RealRect.h"

#include <memory>
#include <optional>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Skins::Nigth {

class SkinNightPnt : public SkinPntBase {
public:
    explicit SkinNightPnt(ElementBase* elt = nullptr);
    // With the texture already loaded.
    SkinNightPnt(ElementBase* elt, std::shared_ptr<Platform::Render::Texture> texture);

    void LoadTex() override;
    void SetState(State state) override { SkinPntBase::SetState(state); }
    std::shared_ptr<SkinEltBase> Clone() const override;
    void Draw(Vector2 position, Vector2 scale) override;

    std::shared_ptr<Platform::Render::Texture> m_TxtPnt;
    std::optional<Utilities::RealRect> m_RRect;
};

} // namespace Mirabon::Zovudedu::Skins::Nigth
