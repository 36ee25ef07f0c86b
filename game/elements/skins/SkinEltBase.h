#pragma once
// The skin of one element. An element owns its skin; the skin points back to its
// element, and the element detaches it (element none) when it lets it go, so the
// pointer never outlives the element.

#include "game/elements/skins/SkinBase.h"

#include <memory>
#include <vector>

namespace Platform::Render {
class Material;
}

namespace Mirabon::Zovudedu::Skins {

class SkinEltBase : public SkinBase {
public:
    using ElementBase = Core::Elements::ElementBase;
    using Vector2 = Platform::Core::Vector2;

    explicit SkinEltBase(ElementBase* elt = nullptr) : element(elt) {}

    // A new skin of this skin's own class for the same element, then Copy.
    virtual std::shared_ptr<SkinEltBase> Clone() const;
    void Copy(const SkinBase& other) override;

    // The element's outline points (none: empty).
    virtual std::vector<Vector2> GetLPntShape() const;
    // The element exists and shows its mesh.
    virtual bool IsVisible() const;
    virtual void Reset();
    virtual bool UpdateNeedRecomputeLPnt() { return false; }
    virtual std::shared_ptr<Platform::Render::Material> GetMaterial() const { return m_Material; }
    virtual void SetMaterial(std::shared_ptr<Platform::Render::Material> material) { m_Material = std::move(material); }
    virtual float GetWidth() const { return m_Width; }
    virtual void SetWidth(float width) { m_Width = width; }
    virtual float GetWidthMeshFactor() const { return m_WidthMeshFactor; }
    virtual void SetWidthMeshFactor(float factor) { m_WidthMeshFactor = factor; }
    virtual float GetPatchLength() const { return m_PatchLength; }
    virtual int GetNbAtlasLine() const { return 1; }
    virtual float GetAtlasSpeed() const { return 30.0f; }
    virtual bool DrawLineWithParticle() const { return true; }
    // Removes the element's mesh; without a mesh there is nothing to do yet.
    virtual void Kill() {}

    ElementBase* element = nullptr;
    bool m_DoDecreaseOpacity = true;
    std::shared_ptr<Platform::Render::Material> m_Material;
    float m_Width = 5.0f;
    float m_WidthMeshFactor = 1.0f;
    float m_PatchLength = -1.0f;
    float m_PercentVisible = 10.0f;
    float m_InvertThreshold = -1.0f;
};

} // namespace Mirabon::Zovudedu::Skins
