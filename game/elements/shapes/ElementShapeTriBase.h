#pragma once
// A triangle shape: the plain triangle and the base of its three special kinds.
// It sits in its incircle: the face picture and the character fill the square
// around the incircle, and a finger snaps to a small circle about its centre.
// One made with corners has its face at once; one made without (the factory,
// level files) gets it on its first draw or picking draw.

#include "game/elements/shapes/ElementShapeBase.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {

class ElementPoint;

class ElementShapeTriBase : public ElementShapeBase {
public:
    ElementShapeTriBase() = default;
    ElementShapeTriBase(Vector2 p1, Vector2 p2, Vector2 p3, State state);

    // A triangle made with corners runs Init once it is complete.
    void FinishConstruction() override;

    // Virtual operations, in slot order.
    std::shared_ptr<ElementBase> Clone() const override;
    // Sets up the mesh, the face material and the character on the first draw.
    void Draw() override;
    // The centre for a finger within half the snap radius of it, else the point of
    // the snap circle towards the finger.
    Vector2 Snap(Vector2 pos) const override;
    std::optional<std::vector<Vector2>> GetPntShape() const override;
    // The face picture in the picking colour: a triangle is picked on its face.
    void DrawCollision(const std::shared_ptr<Material>& material, Color color) override;
    std::shared_ptr<ElementCharacterBase> CreateCharacter() override;
    void ComputeSnapeArea() override;
    // The face square around the incircle and the face picture of the kind; fails
    // for a class that is no triangle kind.
    void Init() override;

    // Corner 0, 1 or 2; the zero vector otherwise.
    Vector2 GetPoint(int i) const;
    Vector2 GetMidPos() const { return m_RctCenter.center(); }

    // A new triangle of the most special kind that fits (equilateral, isosceles,
    // right-angled, else plain); none unless given exactly three.
    static std::shared_ptr<ElementShapeTriBase> GetSpeTri(const ElementPoint& a, const ElementPoint& b,
                                                          const ElementPoint& c, State state);
    static std::shared_ptr<ElementShapeTriBase> GetSpeTri(Vector2 a, Vector2 b, Vector2 c, State state);
    static std::shared_ptr<ElementShapeTriBase> GetSpeTri(const std::vector<Vector2>& points, State state);

    static bool IsItEquil(Vector2 a, Vector2 b, Vector2 c);
    static bool IsItIso(Vector2 a, Vector2 b, Vector2 c);
    static bool IsItRect(Vector2 a, Vector2 b, Vector2 c);

    // The face picture path of a triangle class ("Skin/ShapesHead/inZeGame/...").
    static std::string FacePicturePath(const std::string& className);

    Vector2 m_SnapCenter;
    float m_SnapRadius = 0.0f;

protected:
    // The kind's face and the texture copy of Clone.
    void CopyTriangle(const ElementShapeTriBase& other);
    void LoadFacePicture();
    // The incircle of the first three corners.
    void Incircle(Vector2& centre, float& radius) const;
    bool SnapAreaMissing() const { return m_SnapCenter.sqrMagnitude() < 1e-10f; }
    // The kind's character, laid out on the incircle.
    template <class T>
    std::shared_ptr<ElementCharacterBase> MakeCharacter()
    {
        Vector2 c;
        float r = 0.0f;
        Incircle(c, r);
        auto character = std::make_shared<T>(weak_from_this());
        character->Init(c, r);
        return character;
    }

    bool m_InitOnFinish = false;
};

} // namespace Mirabon::Zovudedu::Core::Elements
