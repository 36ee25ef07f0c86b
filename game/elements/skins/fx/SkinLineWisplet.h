#pragma once
// The sparkle line that shows the stroke being drawn: a ribbon through two end
// points or round a whole circle, in the normal look or, for a stroke that will
// make a valid element, the fat one. It belongs to the drawing input, never to an
// element, and rebuilds its ribbon every frame while visible.

#include "game/elements/skins/SkinLineBase.h"

#include <vector>

namespace Mirabon::Zovudedu::Skins::Fx {

class SkinLineWisplet : public SkinLineBase {
public:
    static constexpr const char* MatFeePath = "Skin/Vorrel/EltLine/MatWisplet";
    static constexpr const char* MatFeeFatPath = "Skin/Vorrel/EltLine/MatWispletFat";

    SkinLineWisplet();

    void SetSkinInfoFromState(State) override {}
    void Update(Platform::Engine::GameObject*) override {}
    std::shared_ptr<SkinEltBase> Clone() const override;
    // The line's own points; two zero points when it has none.
    std::vector<Vector2> GetLPntShape() override;
    bool IsVisible() const override { return m_IsVisible; }
    // The element skin's reset, then a new ribbon for this line.
    void Reset() override;
    bool UpdateNeedRecomputeLPnt() override { return m_IsVisible; }
    // Keeps its size on screen when zoomed in, not when zoomed out.
    float GetWidth() const override;
    int GetNbAtlasLine() const override { return 25; }

    void LoadTex();
    void SetStateValid(bool valid);
    void SetVisible(bool visible) { m_IsVisible = visible; }
    void SetPoints(Vector2 a, Vector2 b);
    // 361 points from the first point round the centre and back to it.
    void SetPointsFromCircle(Vector2 centre, Vector2 firstPoint);

    static inline std::shared_ptr<Material> m_MatFee;
    static inline std::shared_ptr<Material> m_MatFeeFat;
    bool m_IsVisible = false;
    std::vector<Vector2> m_LPnt;
};

} // namespace Mirabon::Zovudedu::Skins::Fx
