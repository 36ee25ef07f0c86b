#pragma once
// Character lines: branches, dead on targets and alive (with leaves) once built.
// The width is in board units and does not follow the zoom.

#include "game/elements/skins/SkinLineBase.h"

namespace Mirabon::Zovudedu::Skins::Vorrel {

class SkinVorrelLine : public SkinLineBase {
public:
    explicit SkinVorrelLine(ElementBase* elt = nullptr);

    std::shared_ptr<SkinEltBase> Clone() const override { return CloneLine<SkinVorrelLine>(); }
    void SetSkinInfoFromState(State state) override;
    // Only a width change by state rebuilds the ribbon; SetWidth,
    // SetWidthMeshFactor and the base's width flag do not.
    bool UpdateNeedRecomputeLPnt() override;
    void LoadTex();

    static inline std::shared_ptr<Material> m_MatBrancheMorte;
    static inline std::shared_ptr<Material> m_MatBrancheVivante;
    static inline std::shared_ptr<Material> m_MatBrancheVivanteFeuilles;
    static inline std::shared_ptr<Material> m_MatSnake;
    // The last state changed the width: this class's own request, apart from
    // the base's m_WidthHasChanged, which it does not consult.
    bool m_StateWidthHasChanged = false;
};

} // namespace Mirabon::Zovudedu::Skins::Vorrel
