#pragma once
// Night lines and circles: branches by state over the theme's shared, animated
// line materials; the half-width follows the zoom so lines keep their size on
// screen; target lines carry coins. The first night line fills the shared lines.

#include "game/elements/skins/SkinLineBase.h"

namespace Mirabon::Zovudedu::Skins::Nigth {

class SkinNightLine : public SkinLineBase {
public:
    // The start of a clone: the theme that the source skin loaded is loaded
    // again only when it is not (after a reset, or with a material missing);
    // the width, material and patch length are the copy's (CopyLine) to give.
    struct ForCopy {
        explicit ForCopy() = default;
    };

    explicit SkinNightLine(ElementBase* elt = nullptr);
    SkinNightLine(ElementBase* elt, ForCopy);

    // Every split of a drawn piece clones its skin.
    std::shared_ptr<SkinEltBase> Clone() const override;
    void SetSkinInfoFromState(State state) override;
    bool DrawLineWithParticle() const override { return true; }
    // The coins of a target line, then the width for the zoom.
    void Draw() override;

    void LoadTex();
    // The three shared lines of the material manager, from copies of the materials.
    static void InitMaterialMgr();
    // The half-width at the current zoom; a change asks for a rebuild.
    void UpdateWidth() { FollowZoom(m_WidthBase); }

    float m_WidthBase = 5.0f;
    static inline std::shared_ptr<Material> m_MatBrancheMorte;
    static inline std::shared_ptr<Material> m_MatBrancheVivante;
    static inline std::shared_ptr<Material> m_MatBrancheVivanteFeuilles;
    static inline std::shared_ptr<Material> m_MatSnake;
    static inline std::shared_ptr<Material> m_MatContextible;
};

// The whole width in texels of the material's main texture; -1 without one.
float TextureWidth(const std::shared_ptr<Platform::Render::Material>& material);

} // namespace Mirabon::Zovudedu::Skins::Nigth
