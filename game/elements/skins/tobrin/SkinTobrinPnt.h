#pragma once
// Coin-look points: the day point's behaviour (a character head at full size,
// coin faces on targets, a spin on second-step targets, one coin to the wallet
// on completion), but every point's small dot has its own random tint, and in
// proof input every point takes the small form.

#include "game/elements/skins/SkinPntBase.h"
#include "game/foundation/utilities/RealRect.h"

#include <memory>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Actions {
class ActionPlaySpriteSheet;
}

namespace Mirabon::Zovudedu::Skins::Vorrel {
class SkinVorrelPnt;
}

namespace Mirabon::Zovudedu::Skins::Tobrin {

class SkinTobrinPnt : public SkinPntBase {
public:
    using Texture = Platform::Render::Texture;

    static constexpr const char* CoinSpinSheet = "Skin/Tobrin/atlascoinspinBleu";

    explicit SkinTobrinPnt(ElementBase* elt = nullptr);

    void LoadTex() override;
    void SetState(State state) override;
    void SetIsStoned(bool value) override;
    void SetState_LL(State state, bool stoned, VisualState visual) override;
    void Draw(Vector2 position, Vector2 scale) override;
    void SetSkinInfoFromState(State state) override;
    // The tint is not copied: every point keeps its own.
    std::shared_ptr<SkinEltBase> Clone() const override;

    // Side in board units of the small form at the current zoom.
    static float SmallSide(bool target);

    // Set by the level's GUI pass: true in proof input.
    static inline bool m_ForceMinimized = false;
    std::shared_ptr<Texture> m_TxtPnt;
    static inline std::shared_ptr<Texture> m_TxtPntStarter;
    static inline std::shared_ptr<Texture> m_TxtPntConstruit;
    static inline std::shared_ptr<Texture> m_TxtPntObjectif1;
    static inline std::shared_ptr<Texture> m_TxtPntObjectif2;
    static inline std::shared_ptr<Texture> m_TxtPntObjectifComplete;
    std::shared_ptr<Utilities::RealRect> m_RRect;
    bool m_Complete = false;
    std::shared_ptr<Actions::ActionPlaySpriteSheet> m_ActTargeting;
    std::shared_ptr<Vorrel::SkinVorrelPnt> m_SkinPic;
    Platform::Core::Color m_Color{1.0f, 0.0f, 0.0f, 1.0f};
    bool m_Done = false;

private:
    void EnsureSkinPic();
};

} // namespace Mirabon::Zovudedu::Skins::Tobrin
