#pragma once
// The base of the straight elements: two defining points. As a concrete kind it
// behaves as a segment whose snap also refuses positions beyond its second point.

#include "game/elements/ElementBase.h"

namespace Mirabon::Zovudedu::Skins {
class SkinLineBase;
}

namespace Mirabon::Zovudedu::Core::Elements {

class ElementLineBase : public ElementBase {
public:
    ElementLineBase() = default;
    ElementLineBase(Vector2 P1, Vector2 P2, State state);

    std::string ToString() const override;
    std::shared_ptr<ElementBase> Clone() const override;
    void Copy(const ElementBase& other) override;
    void CreateSkin() override;
    bool IsSamePlace(const ElementBase* other) const override;
    bool DoTouch(Vector2 pos, float tol) const override;
    void Draw() override;
    std::shared_ptr<ElementBase> Deserialize(const Json::JsonObject* data) override;
    Json::JsonObject GetData() override;
    Vector2 Snap(Vector2 pos) const override;
    // Whether a position lies in the element's extent along its direction.
    virtual bool PntIsInSector(Vector2 pos) const;

    // The unit vector from the given end towards the other; zero for any other
    // position or coinciding ends.
    Vector2 GetDirection(Vector2 point) const;
    std::shared_ptr<Skins::SkinLineBase> GetSkinLine() const;

    // The half-line snap: the projection on the line through P1 and P2, or the
    // zero vector (no snap) behind the origin P1.
    static Vector2 SnapHalfLine(Vector2 pos, Vector2 P1, Vector2 P2);
    // The snap of the plain base kind: the half-line snap, and no snap beyond P2 too.
    static Vector2 SnapBounded(Vector2 pos, Vector2 P1, Vector2 P2);

    Vector2 m_P1;
    Vector2 m_P2;

protected:
    // Copy of a line onto a line fresh from MakeForCopy (see CopyFresh).
    void CopyLineFresh(const ElementLineBase& other, bool withID);
    Vector2 SnapHalfLine(Vector2 pos) const;
    // The ribbon request of the first draw, and the time stamp.
    void DrawLine(bool segment);
    // Reads the common part and both points.
    void DeserializeLine(const Json::JsonObject* data);
};

} // namespace Mirabon::Zovudedu::Core::Elements
