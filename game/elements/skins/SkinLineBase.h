#pragma once
// The skin of segments, half-lines, lines and circles: drawn as a ribbon mesh that
// the mesh layer builds from the skin's answers.

#include "game/elements/skins/SkinEltBase.h"

namespace Mirabon::Zovudedu::Skins {

class SkinLineBase : public SkinEltBase {
public:
    using SkinEltBase::SkinEltBase;

    std::shared_ptr<SkinEltBase> Clone() const override;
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
    bool UpdateNeedRecomputeLPnt() override;
    int GetNbAtlasLine() const override;
    float GetAtlasSpeed() const override;

    // Called at every GUI pass of a segment or circle; the coins of target lines
    // come with the themes.
    virtual void Draw() {}

    State m_State = State::Starter;
    bool m_WidthHasChanged = false;
    bool m_ForceRecomputeMesh = false;
};

} // namespace Mirabon::Zovudedu::Skins
