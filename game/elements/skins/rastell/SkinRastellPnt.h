#pragma once
// Painter points: a flat disc by state, a highlight while held as an anchor. Its
// size is in board units, so it grows on screen with the zoom.

#include "game/elements/skins/SkinPntBase.h"
#include "game/foundation/utilities/RealRect.h"

#include <optional>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Skins::Rastell {

class SkinRastellPnt : public SkinPntBase {
public:
    using Texture = Platform::Render::Texture;

    static constexpr float Side = 44.0f;

    explicit SkinRastellPnt(ElementBase* elt = nullptr);

    void LoadTex() override;
    std::shared_ptr<SkinEltBase> Clone() const override;
    void SetState_LL(State state, bool stoned, VisualState visual) override;
    void Draw(Vector2 position, Vector2 scale) override;

    std::shared_ptr<Texture> m_TxtPnt;
    static inline std::shared_ptr<Texture> m_TxtPntStarter;
    static inline std::shared_ptr<Texture> m_TxtPntConstruit;
    static inline std::shared_ptr<Texture> m_TxtPntObjectif;
    static inline std::shared_ptr<Texture> m_TxtPntObjectifComplete;
    static inline std::shared_ptr<Texture> m_TxtPntSelection;
    static inline std::shared_ptr<Texture> m_TxtPntSnap;
    std::optional<Utilities::RealRect> m_RRect;
};

} // namespace Mirabon::Zovudedu::Skins::Rastell
