#pragma once
// A length: the coloured, wavy ribbon (the snake) laid along a segment to state its
// length. Lengths of one group share a colour, and equal colours stand for equal
// lengths: the length tools copy a length by giving the new one the old one's
// group, and the proofs test tapped lengths by group.

#include "game/elements/ElementBase.h"

#include <vector>

namespace Mirabon::Zovudedu::Skins {
class SkinLengthBase;
}

namespace Mirabon::Zovudedu::Core::Elements {

class ElementLineSegment;

class ElementLength : public ElementBase {
public:
    // The element factory's form: the base only.
    ElementLength() = default;
    // On a current board it takes a fresh group and its look, whatever the flag.
    explicit ElementLength(bool flag);
    // On a current board the length takes a free group when asked, then its look.
    ElementLength(Vector2 p1, Vector2 p2, State state, bool takeGroup);
    // The same on the segment's two ends.
    ElementLength(const ElementLineSegment& segment, State state, bool takeGroup);

    void FinishConstruction() override;

    // Virtual operations, in slot order.
    std::shared_ptr<ElementBase> Deserialize(const Json::JsonObject* data) override;
    Json::JsonObject GetData() override;
    std::shared_ptr<ElementBase> Clone() const override;
    void Copy(const ElementBase& other) override;
    void CreateSkin() override;
    // Only another length whose ends lie within 0.1 of these, in either order.
    bool IsSamePlace(const ElementBase* other) const override;
    // Within 2·tol of the length's line, in the band between its ends.
    bool DoTouch(Vector2 pos, float tol) const override;
    void Draw() override;
    // The projection on the length, clamped to its ends.
    Vector2 Snap(Vector2 pos) const override;
    // The snake outline: straight over the first and last tenth, waving with an
    // amplitude of 5 units over the middle, one more wave for every 15 points.
    std::optional<std::vector<Vector2>> GetPntShape() const override;
    // The colour is not used: the ribbon takes a new material of the group colour.
    void SetSkinColor(Color color) override;
    // The flat picking material in the length's picking colour, with the ribbon mask.
    void ComputeCollisionMaterial() override;

    float GetLength() const { return Vector2::Distance(m_P1, m_P2); }
    Vector2 GetMidPos() const { return (m_P1 + m_P2) * 0.5f; }
    // The same group, and lengths differing by less than 0.1.
    bool IsSameLength(const ElementLength& other) const;
    // Gives every length the group and shows it in the group's colour.
    static void ColorSnakes(const std::vector<std::shared_ptr<ElementLength>>& list, int group);
    // The larger red first, then the larger green, then the larger blue: -1 when c1
    // comes first, 1 when c2 does, 0 when they are equal.
    static int CompareColor(Color c1, Color c2);
    // The same on the two skins' colours.
    int CompareColor(const ElementLength& other) const;

    // The snake outline between two ends.
    static std::vector<Vector2> GetSnakeOutline(Vector2 A, Vector2 B);

    std::shared_ptr<Skins::SkinLengthBase> GetSkinLength() const;

    Vector2 m_P1;
    Vector2 m_P2;

    static constexpr const char* CollisionMaskPath = "Images/LengthCollisionMask";

private:
    bool m_TakeGroup = false;
    bool m_WithBoard = false;
};

} // namespace Mirabon::Zovudedu::Core::Elements
