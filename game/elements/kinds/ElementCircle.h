#pragma once
// A circle, drawn as a ribbon like a line. Its outline starts at the point through
// which it was drawn, which is not stored in the JSON form.

#include "game/elements/ElementBase.h"

#include <vector>

namespace Mirabon::Zovudedu::Skins {
class SkinLineBase;
}

namespace Mirabon::Zovudedu::Core::Elements {

class ElementCircle : public ElementBase {
public:
    ElementCircle() = default;
    ElementCircle(Vector2 center, Vector2 pntOnCircle, State state);

    std::shared_ptr<ElementBase> Clone() const override;
    // Only from another circle; anything else is a programming error.
    void Copy(const ElementBase& other) override;
    void CreateSkin() override;
    // A circle with its centre at the same place and a radius less than 0.1 apart.
    bool IsSamePlace(const ElementBase* other) const override;
    // Within the radius of the circle line, not of its inside.
    bool DoTouch(Vector2 pos, float radius) const override;
    void Draw() override;
    std::shared_ptr<ElementBase> Deserialize(const Json::JsonObject* data) override;
    Json::JsonObject GetData() override;
    Vector2 Snap(Vector2 pos) const override;
    // 361 points, one degree apart, from the first point round to it again.
    std::optional<std::vector<Vector2>> GetPntShape() const override;

    std::shared_ptr<Skins::SkinLineBase> GetSkinLine() const;

    Vector2 m_Center;
    Vector2 m_FirstPntOnCircle;
    float m_Radius = 0.0f;
};

} // namespace Mirabon::Zovudedu::Core::Elements
