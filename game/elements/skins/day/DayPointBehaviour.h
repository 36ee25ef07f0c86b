#pragma once
// The day point's behaviour, shared by the looks that have it (day, coin): a
// character head at full size, a small tinted dot when minimised, and coin faces
// on targets. A target that becomes a second-step target spins a coin; a point
// that completes its target sends one coin to the wallet, once per skin and its
// clones. Each look keeps its own class-wide fields (one set per Derived) and its
// own tint: Derived supplies DotTint().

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

namespace Mirabon::Zovudedu::Skins::Day {

template <typename Derived>
class DayPointBehaviour : public SkinPntBase {
public:
    using Texture = Platform::Render::Texture;

    static constexpr const char* CoinSpinSheet = "Skin/Tobrin/atlascoinspinBleu";

    explicit DayPointBehaviour(ElementBase* elt);

    void LoadTex() override;
    void SetState(State state) override;
    void TakeOverState(State state) override;
    void SetIsStoned(bool value) override;
    void SetState_LL(State state, bool stoned, VisualState visual) override;
    void Draw(Vector2 position, Vector2 scale) override;
    void SetSkinInfoFromState(State state) override;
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
    bool m_Done = false;

private:
    void EnsureSkinPic();
};

} // namespace Mirabon::Zovudedu::Skins::Day
