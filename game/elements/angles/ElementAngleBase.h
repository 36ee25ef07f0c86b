#pragma once
// An angle marker: the coloured wedge at a vertex between two sides. Every marker
// whose angle rounds to the same whole number of degrees takes the same colour for
// the whole level (the class-wide table, emptied when a level is loaded). As a
// concrete kind it measures its angle from its sides; the kinds fix it.
//
// Made with Make<Kind>(vertex, side1, side2, state), which runs Init once the
// skin exists; the constructor without arguments leaves Init to the JSON reader.

#include "game/elements/ElementBase.h"
#include "game/foundation/drawing/HSV.h"

#include "platform/core/Vector3.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Platform::Engine {
class GameObject;
class Transform;
}

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Core::Elements {

class ElementAngleBase : public ElementBase {
public:
    using Vector3 = Platform::Core::Vector3;
    using Texture = Platform::Render::Texture;
    using HSV = Utilities::HSV;

    ElementAngleBase();
    ElementAngleBase(Vector2 pnt, Vector2 seg1, Vector2 seg2, State state);

    void FinishConstruction() override;

    // Loads the texture for the state and recomputes the derived values.
    virtual void Init();
    // Texture sizes, pivot and offset in board units from the texture.
    virtual void PostInit();

    std::shared_ptr<ElementBase> Clone() const override;
    // The element's virtual copy copies no geometry; this one does, then Init.
    using ElementBase::Copy;
    void Copy(const ElementAngleBase& other);
    void CreateSkin() override;
    // The marker's mesh and holders go with the old skin; the next draw makes new ones.
    void ResetSkin() override;
    bool IsSamePlace(const ElementBase* other) const override;
    bool DoTouch(Vector2 pos, float radius) const override;
    void Draw() override;
    std::shared_ptr<ElementBase> Deserialize(const Json::JsonObject* data) override;
    Json::JsonObject GetData() override;
    Vector2 Snap(Vector2 pos) const override;
    // The vertex, then 11 points at radius 70 fanning from the x axis over the
    // angle; the mesh is turned to the first side when drawn.
    std::optional<std::vector<Vector2>> GetPntShape() const override;
    void DrawCollision(const std::shared_ptr<Material>& material, Color color) override;
    void ComputeCollisionMaterial() override;

    Vector2 GetMidPos() const;
    Vector2 GetBissecDir() const;
    // Also sets m_PntSize to 50.
    Vector2 GetVisiblePnt();
    bool LineIsAlongOneSide(Vector2 p1, Vector2 p2) const;
    std::vector<Vector2> GetLUV() const;
    // The colour of this marker's key; none before a marker of that key was drawn
    // in the current level.
    std::optional<HSV> GetHSVAngle() const;

    void SetLocalScale(Vector3 scale, Vector3 direction);
    void SetLocalPosition(Vector3 position);

    // The colour key: |angle| rounded to the nearest whole number, halves to even.
    static int SimplifyAngle(float angle);
    // A new hue-shift material of the key's colour, handing out the next of the
    // first nine named colours to a key seen for the first time.
    static std::shared_ptr<Material> GetGroupMaterial(int key);

    // Fields, in declaration order.
    Platform::Engine::Transform* m_Transform = nullptr;
    Vector2 m_Pnt;
    Vector2 m_Seg1;
    Vector2 m_Seg2;
    std::shared_ptr<Texture> m_Texture;
    Vector2 m_TexOffset;
    Vector2 m_CrtTexOffset;
    float m_TexRotAngle = 0.0f;
    Platform::Core::Rect m_TexRect;
    Vector2 m_TexPivotRatio{0.0f, -1.0f};
    Vector2 m_TexPivot;
    float m_TexWidth = 0.0f;
    float m_TexHeight = 0.0f;
    float m_TexRatio = 0.4f;
    float m_AngleValue = 0.0f;
    // Set by GetPntShape.
    mutable float m_AngleFromAxe_Deg = 0.0f;
    float m_SnapRadius = 10.0f;
    static inline std::map<int, HSV> m_AssignedColor;
    static inline int CurrentIndexColor = 0;
    std::shared_ptr<Platform::Engine::GameObject> m_GO;

protected:
    // Loads the texture of the path into m_Texture.
    void LoadTexture(const char* path);
    void DeserializeAngle(const Json::JsonObject* data);
    // The angle copy for the kinds' Clone.
    template <class T>
    std::shared_ptr<ElementBase> CloneAs() const
    {
        auto clone = Make<T>();
        clone->Copy(static_cast<const ElementAngleBase&>(*this));
        return clone;
    }

private:
    bool m_InitWhenFinished = false;
};

} // namespace Mirabon::Zovudedu::Core::Elements
