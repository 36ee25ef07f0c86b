#pragma once
// Day lines and circles: the branch materials by state, the half-width following
// the zoom; target lines carry no coins in the day look.

#include "game/elements/skins/SkinLineBase.h"

namespace Mirabon::Zovudedu::Skins::Day {

class SkinDayLine : public SkinLineBase {
public:
    explicit SkinDayLine(ElementBase* elt = nullptr);

    std::shared_ptr<SkinEltBase> Clone() const override { return CloneLine<SkinDayLine>(); }
    void SetSkinInfoFromState(State state) override;
    bool DrawLineWithParticle() const override { return true; }
    // The width for the zoom only.
    void Draw() override;

    void LoadTex();
    void UpdateWidth() { FollowZoom(m_WidthBase); }

    float m_WidthBase = 5.0f;
    static inline std::shared_ptr<Material> m_MatBrancheMorte;
    static inline std::shared_ptr<Material> m_MatBrancheVivante;
    static inline std::shared_ptr<Material> m_MatBrancheVivanteFeuilles;
    static inline std::shared_ptr<Material> m_MatSnake;
};

} // namespace Mirabon::Zovudedu::Skins::Day
