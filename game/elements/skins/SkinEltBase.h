#pragma once
// The skin of one element. An element owns its skin; the skin points back to its
// element, and the element detaches it (element none) when it lets it go, so the
// pointer never outlives the element. The mesh component that shows the skin is
// known weakly: the scene owns it, and Kill destroys its object.

#include "game/elements/skins/SkinBase.h"

#include "platform/core/Vector2.h"

#include <memory>
#include <vector>

namespace Platform::Render {
class Material;
}

namespace Mirabon::Zovudedu::Skins::Fx {
class SkinMeshEltBaseBehaviour;
}

namespace Mirabon::Zovudedu::Skins {

class SkinLineBase;
class SkinPntBase;

class SkinEltBase : public SkinBase {
public:
    using ElementBase = Core::Elements::ElementBase;
    using Vector2 = Platform::Core::Vector2;
    using Material = Platform::Render::Material;

    // The world's end of the carrier lines, in board units.
    static constexpr float WorldEnd = 2000.0f;

    explicit SkinEltBase(ElementBase* elt = nullptr) : element(elt) {}

    // A new skin of this skin's own class for the same element, then Copy.
    virtual std::shared_ptr<SkinEltBase> Clone() const;
    void Copy(const SkinBase& other) override;

    // The point list of the element's mesh: its outline, a quadrilateral put in
    // drawing order, ends at the world's end pushed far off screen.
    virtual std::vector<Vector2> GetLPntShape();
    // The element exists and shows its mesh.
    virtual bool IsVisible() const;
    virtual void Reset();
    virtual bool UpdateNeedRecomputeLPnt() { return false; }
    // This skin as a line skin, without a cast: carriers ask it of every piece.
    virtual SkinLineBase* AsSkinLine() { return nullptr; }
    // The same for point skins: every new point asks it.
    virtual SkinPntBase* AsSkinPnt() { return nullptr; }
    virtual std::shared_ptr<Material> GetMaterial() const { return m_Material; }
    virtual void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }
    virtual float GetWidth() const { return m_Width; }
    virtual void SetWidth(float width) { m_Width = width; }
    virtual float GetWidthMeshFactor() const { return m_WidthMeshFactor; }
    virtual void SetWidthMeshFactor(float factor) { m_WidthMeshFactor = factor; }
    virtual float GetPatchLength() const { return m_PatchLength; }
    virtual int GetNbAtlasLine() const { return 1; }
    virtual float GetAtlasSpeed() const { return 30.0f; }
    virtual bool DrawLineWithParticle() const { return true; }
    // Removes the element's mesh object (an angle marker's whole holder).
    virtual void Kill();

    // A list of exactly four points is sorted and its last two swapped.
    static void PrepareListPnt(std::vector<Vector2>& list);
    // A first or last point at the world's end moves 10000 units out from its neighbour.
    static void PatchEndOfWord(std::vector<Vector2>& list);
    static bool PntIsAtEndOfWorld(Vector2 p);
    void SetScale(float /*x*/, float /*y*/) {}
    // Moves the bound mesh's object to depth z, keeping x and y.
    void SetEltMeshLayer(float z);
    // The bound mesh component, or none.
    std::shared_ptr<Fx::SkinMeshEltBaseBehaviour> GetMeshBehaviour() const { return m_SkinFxMeshBehaviour.lock(); }

    ElementBase* element = nullptr;
    std::shared_ptr<Material> m_Material;
    std::weak_ptr<Fx::SkinMeshEltBaseBehaviour> m_SkinFxMeshBehaviour;
    float m_Width = 5.0f;
    float m_WidthMeshFactor = 1.0f;
    float m_PatchLength = -1.0f;
    float m_PercentVisible = 10.0f;
    float m_InvertThreshold = -1.0f;
    // Last: the kinds' own flags fill the room after it, so that a line's or a
    // point's skin takes one heap block size less (every piece and crossing
    // point has one).
    bool m_DoDecreaseOpacity = true;
};

// Whether the element's registered class is the named one or extends it, by
// simple class name ("ElementCircle"), so kinds can be asked for before they exist.
bool IsKindOf(const Core::Elements::ElementBase* element, std::string_view simpleClassName);

} // namespace Mirabon::Zovudedu::Skins
