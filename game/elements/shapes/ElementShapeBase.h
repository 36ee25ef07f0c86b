#pragma once
// The base of the shape kinds: a recognised polygon of the board with a face
// picture and a character, a colour taken from the lengths, angles or direction
// markers on its border, a filled mesh, and the queries that collect what lies on
// its border, which the proofs test and transform.
//
// A side joins corner i to corner i + 1; the closing side joins the last corner
// to the first. The border queries read the current board's graph and answer
// nothing without one.

#include "game/elements/kinds/ElementArea.h"

#include "platform/core/Rect.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Core::Elements {

class ElementAngleBase;
class ElementGraphManager;
class ElementLength;
class ElementMacaron;
class ElementPoint;

class ElementShapeBase : public ElementArea {
public:
    using Rect = Platform::Core::Rect;
    using Texture = Platform::Render::Texture;

    ElementShapeBase() = default;
    ElementShapeBase(std::vector<Vector2> points, State state);
    ElementShapeBase(Vector2 p1, Vector2 p2, Vector2 p3, State state);
    ElementShapeBase(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, State state);

    // A plain shape base with the same corners, centre and element data; the face
    // data is not copied.
    std::shared_ptr<ElementBase> Clone() const override;
    // The centre, wherever the finger is.
    Vector2 Snap(Vector2 pos) const override;
    // The centre square and the corner order (the quadrilaterals' form).
    virtual void ComputeSnapeArea();
    // Every property that defines the kind is marked on the board; the base needs none.
    virtual bool AllMyPropertiesArePresent() const { return true; }

    std::shared_ptr<Material> GetMaterial() const { return m_Material; }
    Rect GetFaceRct() const { return m_RctFace; }
    Rect GetRctFace() const { return m_RctFace; }

    // The group held by most elements; on a tie the one that first reached the top
    // count; -1 for none.
    static int GetMostRecurentGroup(const ElementList& elements);
    // Takes the group of the border's markers (see the .cpp) or a free one, and
    // answers its colour.
    Utilities::HSV SetContextHSV();
    // The skin's material in the context colour; the face material once.
    void CreateMaterial();

    std::vector<std::shared_ptr<ElementLength>> GetListLength() const;
    std::vector<std::shared_ptr<ElementLength>> GetListLengthOnBorder() const;
    std::vector<std::shared_ptr<ElementAngleBase>> GetListAngle() const;
    std::vector<std::shared_ptr<ElementMacaron>> GetListMacaron() const;
    ElementList GetListSegment() const;
    // New points (not in the graph) at the outline's positions.
    std::vector<std::shared_ptr<ElementPoint>> GetListPoint() const;

    // The translated name of a shape's kind; fails for anything else.
    static std::string GetShapeName(const ElementBase& element);
    // The text key of the name of a shape class; fails for anything else.
    static std::string ShapeKey(std::string_view className);

    Rect m_RctCenter;
    std::shared_ptr<Texture> m_FaceTex;
    Rect m_RctFace;
    std::shared_ptr<Material> m_Material;
    Rect m_RctCollision;

    static constexpr const char* GenericTexturePath = "Skin/Night/Shape_Generique";

protected:
    // The current board's graph, or none.
    static ElementGraphManager* Graph();
    // The corners the border queries walk, in order around the shape.
    std::vector<Vector2> OutlinePoints() const;
};

} // namespace Mirabon::Zovudedu::Core::Elements
