#pragma once
// The skin of segments, half-lines, lines and circles: drawn as a ribbon mesh that
// the mesh layer builds from the skin's answers. A target line also carries the
// coins that the draw-on animation collects.

#include "game/elements/skins/SkinEltBase.h"
#include "game/foundation/utilities/RealRect.h"

#include "platform/core/Rect.h"

#include <optional>
#include <vector>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Skins {

class SkinLineBase : public SkinEltBase {
public:
    // A spinning coin sprite on the board.
    class Coin {
    public:
        using Rect = Platform::Core::Rect;

        static constexpr const char* SheetPath = "Skin/Tobrin/atlascoinspinJaune";

        Coin(Vector2 position, bool forceAnimation);

        // The crop of the current frame; the argument is not used.
        void SetIndex(int index);
        // Frame from the spin's start time; a spin ends on the last frame.
        void Update();
        void SetPos(Vector2 boardPoint);
        void SetScreenPos(Vector2 pixelPoint);
        Vector2 GetPos() const { return m_Rct.OriginRect().center(); }
        // GUI pass: steps the spin, now and then starts one, draws the frame.
        void Draw();

        static inline std::shared_ptr<Platform::Render::Texture> m_TexSheet;
        int m_Index = 0;
        Utilities::RealRect m_Rct;
        Rect m_RctCrop;
        Vector2 m_Size{115.0f, 115.0f};
        float m_StartTime = 0.0f;
        int m_NbrFrame = 24;
        float m_Duration = 0.1f;
        bool m_Animate = false;
        bool m_ForceAnim;
    };

    using SkinEltBase::SkinEltBase;

    std::shared_ptr<SkinEltBase> Clone() const override;
    SkinLineBase* AsSkinLine() override { return this; }
    // The line skins' own copy: tint, element, material, width, patch length and
    // draw-on parameters (not the width factor, the state or the coins).
    void CopyLine(const SkinLineBase& other);

    void SetWidth(float width) override
    {
        SkinEltBase::SetWidth(width);
        m_ForceRecomputeMesh = true;
    }
    void SetWidthMeshFactor(float factor) override
    {
        SkinEltBase::SetWidthMeshFactor(factor);
        m_ForceRecomputeMesh = true;
    }
    // True once per request to rebuild (width changed or forced), clearing it.
    bool UpdateNeedRecomputeLPnt() override;
    int GetNbAtlasLine() const override;
    float GetAtlasSpeed() const override;

    // Called at every GUI pass of a segment or circle: a target gets its coins once.
    virtual void Draw();
    // The coins of a target line or circle; none for other elements.
    void GenerateLcoin();

protected:
    // A copy of this skin as a line skin of that class (see CopyLine).
    template <class Skin>
    std::shared_ptr<SkinEltBase> CloneLine() const
    {
        auto skin = std::make_shared<Skin>(element);
        skin->CopyLine(*this);
        return skin;
    }
    // The branch materials of a line look, into that class's own fields, found on
    // first use; the patch length follows the dead branch's texture.
    template <class Skin>
    void LoadBranchMaterials()
    {
        LoadBranchMaterials(Skin::m_MatBrancheMorte, Skin::m_MatBrancheVivante, Skin::m_MatBrancheVivanteFeuilles,
                            Skin::m_MatSnake);
    }
    void LoadBranchMaterials(std::shared_ptr<Material>& morte, std::shared_ptr<Material>& vivante,
                             std::shared_ptr<Material>& vivanteFeuilles, std::shared_ptr<Material>& snake);
    // The branch of a state: alive on a starter, dead and twice as wide on a target,
    // alive with leaves once built. The width (5, or 10 on a target) goes to `width`;
    // true when it changed.
    template <class Skin>
    bool SetBranchFromState(State state, float& width)
    {
        const float oldWidth = width;
        m_State = state;
        width = 5.0f;
        switch (state) {
        case State::Starter:
            m_Material = Skin::m_MatBrancheVivante;
            break;
        case State::Target:
        case State::Target2:
            m_Material = Skin::m_MatBrancheMorte;
            width = 10.0f;
            break;
        case State::TargetComplete:
        case State::Constructed:
            m_Material = Skin::m_MatBrancheVivanteFeuilles;
            break;
        default:
            break;
        }
        return oldWidth != width;
    }
    // The half-width for the zoom, so that the line keeps its size on screen; a
    // change asks for a rebuild.
    void FollowZoom(float widthBase);

public:
    // The flags first, in the room the base leaves after its own.
    bool m_WidthHasChanged = false;
    bool m_ForceRecomputeMesh = false;
    // The element's ends moved (a carrier split its piece): the ribbon, otherwise
    // built once for a line or circle, is built again at the next visible frame.
    // Cleared whenever the ribbon is built.
    bool m_ShapeHasChanged = false;
    // None until generated; afterwards it only shrinks.
    std::optional<std::vector<Coin>> m_LCoin;
    // Last: a kind's own four-byte field follows it in the same block.
    State m_State = State::Starter;
};

// The patch length of the branch textures: a quarter of the width in texels of
// the material's main texture, rounded down; -1 without a texture.
float QuarterTextureWidth(const std::shared_ptr<Platform::Render::Material>& material);

} // namespace Mirabon::Zovudedu::Skins
