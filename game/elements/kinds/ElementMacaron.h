#pragma once
// A direction marker: a small badge in its group's colour that sits on a
// straight line and points along it. Lines carrying markers of one group count
// as parallel for the proofs. It stays on its line: moves project onto it.

#include "game/elements/ElementBase.h"

#include <memory>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Core::Elements {

class ElementLineBase;

class ElementMacaron : public ElementBase {
public:
    using Rect = Platform::Core::Rect;
    using Texture = Platform::Render::Texture;

    // Position, direction and footprint zero.
    ElementMacaron() = default;
    ElementMacaron(Vector2 position, Vector2 direction) : m_Pnt(position), m_Direction(direction) {}
    // At a random place of the line, never in the fifth next to its second point,
    // along the line's direction. Not yet in the graph: the caller inserts it.
    explicit ElementMacaron(const ElementLineBase& line);

    std::shared_ptr<ElementBase> Deserialize(const Json::JsonObject* data) override;
    Json::JsonObject GetData() override;
    std::shared_ptr<ElementBase> Clone() const override;
    void Copy(const ElementBase& other) override;
    // A marker on this marker's line; the group is not compared.
    bool IsSamePlace(const ElementBase* other) const override;
    void Draw() override;
    // A finger snapping to a marker snaps to its point.
    Vector2 Snap(Vector2) const override { return m_Pnt; }
    // The silhouette into the footprint in the picking colour; the material is not used.
    void DrawCollision(const std::shared_ptr<Material>& material, Color color) override;
    // Always a new character, so that a refresh gives the current group's look;
    // the one before leaves the character manager.
    void CreateAndAddCharacter() override;
    std::shared_ptr<ElementCharacterBase> CreateCharacter() override;

    // The foot of the perpendicular from the position to the marker's own line.
    // A marker without a direction has no line and goes to the position itself.
    void SetPos(Vector2 pos);
    void ComputeAngle();
    std::shared_ptr<Material> GetMaterial() const { return m_Material; }
    // The other marker's point within 1 unit of this marker's infinite line, and
    // the directions parallel within 0.001 radian, either sense.
    bool IsOnSameLine(const ElementMacaron& other) const;

    // The rectangle scaled about its centre by the effect zoom times the level's
    // marker zoom.
    Rect GetDrawRect(Rect rect) const;
    Rect GetDrawRect() const { return GetDrawRect(m_Rct); }
    // The picture as if the marker stood at the position, 0.75 times the marker zoom.
    void DrawMe(Vector2 position);

    // The level's marker zoom; 1 without a current level.
    static float LevelMarkerZoom();
    // For tests: forget the class pictures.
    static void ResetStatics();

    // Fields, in declaration order.
    Vector2 m_Pnt;
    Vector2 m_Direction;
    static inline std::shared_ptr<Texture> m_Tex;
    static inline std::shared_ptr<Texture> m_ColTex;
    Rect m_Rct;
    float m_Angle = 0.0f;
    std::shared_ptr<Material> m_Material;

private:
    static void LoadTextures();
    // The square of the picture's width centred at the position, scaled about its
    // centre.
    static Rect Footprint(Vector2 position, float scale);
    void DrawPicture(Rect boardRect);
};

} // namespace Mirabon::Zovudedu::Core::Elements
