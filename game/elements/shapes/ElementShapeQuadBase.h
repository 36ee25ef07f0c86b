#pragma once
// A quadrilateral shape: the plain one and the base of its five kinds. The face
// picture and the character sit in the centre square. One made with corners has
// its centre square, face rectangle and corners in angle order around the centre
// at once; one made without (the factory, level files) gets them on its first draw.
// Corner numbers refer to that order.

#include "game/elements/shapes/ElementShapeBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {

class ElementShapeQuadBase : public ElementShapeBase {
public:
    ElementShapeQuadBase() { ClearRects(); }
    ElementShapeQuadBase(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, State state);

    // Virtual operations, in slot order.
    std::shared_ptr<ElementBase> Clone() const override;
    // Nothing while the element is not drawn; sets up the mesh, the face material
    // and the character on the first draw; the face itself only without character.
    void Draw() override;
    std::optional<std::vector<Vector2>> GetPntShape() const override;
    // The face picture in the picking colour: a quadrilateral is picked on its face.
    void DrawCollision(const std::shared_ptr<Material>& material, Color color) override;
    std::shared_ptr<ElementCharacterBase> CreateCharacter() override;
    // The centre square and the corner order; the face rectangle is the centre square.
    void Init() override;

    static constexpr const char* PlainFacePath = "Skin/ShapesHead/InZeGame/Quadrilatere";

protected:
    // The goal picture of the kind ("Skin/ShapesHead/inZeGame/...").
    void LoadFacePicture(int comboType);
    // Corners, centre and element data of another quadrilateral.
    void CopyQuad(const ElementShapeQuadBase& other);
    template <class T>
    std::shared_ptr<ElementCharacterBase> MakeCharacter()
    {
        auto character = std::make_shared<T>(weak_from_this());
        const Rect face = m_RctFace;
        character->Init(face.center(), face.width / 2.0f);
        return character;
    }

private:
    void ClearRects();
};

} // namespace Mirabon::Zovudedu::Core::Elements
