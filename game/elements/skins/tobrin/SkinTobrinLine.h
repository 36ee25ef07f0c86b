#pragma once
// Coin-look lines: branches like the day look, thinner on screen as the board
// zooms in, and target lines carry coins.

#include "game/elements/skins/SkinLineBase.h"

namespace Mirabon::Zovudedu::Skins::Tobrin {

class SkinTobrinLine : public SkinLineBase {
public:
    explicit SkinTobrinLine(ElementBase* elt = nullptr);

    std::shared_ptr<SkinEltBase> Clone() const override { return CloneLine<SkinTobrinLine>(); }
    void SetSkinInfoFromState(State state) override;
    // The width for the zoom, then the coins of a target line.
    void Draw() override;
    void LoadTex();
    // The half-width at the current zoom; a change asks for a rebuild.
    void UpdateWidth() { FollowZoom(m_WidthBase); }

    float m_WidthBase = 5.0f;
    static inline std::shared_ptr<Material> m_MatBrancheMorte;
    static inline std::shared_ptr<Material> m_MatBrancheVivante;
    static inline std::shared_ptr<Material> m_MatBrancheVivanteFeuilles;
    static inline std::shared_ptr<Material> m_MatSnake;
};

} // namespace Mirabon::Zovudedu::Skins::Tobrin
