#pragma once
// Draws a texture for a while, moving, zooming, fading and rotating through key
// points, optionally on a circular arc or back and forth without end. Positions
// are in reference-screen units; the action runs on the frame clock and draws in
// GUI passes.

#include "game/foundation/actions/ActionBase.h"
#include "game/foundation/actions/PosTarget.h"
#include "game/foundation/utilities/InterpolationUtility.h"

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

#include <memory>
#include <vector>

namespace Platform::Render {
class Material;
class Texture;
}

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Color;
using Platform::Core::Rect;

class ActionShowTexture : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Actions.ActionShowTexture"; }

    using TexturePtr = std::shared_ptr<Platform::Render::Texture>;
    using Equations = Utilities::InterpolationUtility::Equations;

    // A still texture; an all-zero colour (the default) means the GUI colour.
    ActionShowTexture(Vector2 position, Vector2 zoom, TexturePtr texture, float seconds);
    ActionShowTexture(Vector2 position, Vector2 zoom, TexturePtr texture, float seconds, Color colour);
    // At the rect's x and y, scaled to the rect's size.
    ActionShowTexture(Rect rect, TexturePtr texture, float seconds, Color colour);
    // Moves and resizes from one rect to the other.
    ActionShowTexture(Rect from, Rect to, TexturePtr texture, float seconds, Color colour);
    ActionShowTexture(Vector2 start, Vector2 end, Vector2 zoom, TexturePtr texture, float seconds, bool pingPong);
    // With a radius other than 0 the texture moves on the arc about the centre.
    ActionShowTexture(Vector2 start, Vector2 end, Vector2 circleCenter, float radius, float halfSweepAngle,
                      float startAngle, Vector2 zoom, TexturePtr texture, float seconds, bool pingPong);
    // A fade at a fixed position.
    ActionShowTexture(Vector2 position, Vector2 zoom, float startAlpha, float endAlpha, TexturePtr texture,
                      float seconds, bool pingPong);

    void Create(Vector2 start, Vector2 end, Vector2 zoom, TexturePtr texture, float seconds, Color colour);
    void LoadTexture();
    void SetAlphaValues(float first, float last);
    void SetStartingPos(Vector2 position);

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    // Forgets the texture: nothing is drawn afterwards.
    void EndAction() override;

    // The drawn rect in pixels, as the next GUI pass would draw it.
    Rect DrawnRect() const;

    TexturePtr m_Tex;
    Vector2 m_Pos;
    Vector2 m_Zoom{1.0f, 1.0f};
    Color m_TextColor{0.0f, 0.0f, 0.0f, 0.0f};
    float m_Alpha = 1.0f;
    float m_StartTime = 0.0f;
    float m_MvtDuration = 0.0f;
    float m_TotalDuration = 0.0f;
    bool m_IsPingPong = false;
    Equations m_InterpolEq = Equations::Linear;
    Rect m_ImgSrcRect{0.0f, 0.0f, 1.0f, 1.0f};
    float m_RotAngle = 0.0f;
    bool m_RotOnCenter = true;
    bool m_DoAdaptToScreen = true;
    bool m_DoPosCenteredZoom = false;
    bool m_IsCircleMotion = false;
    float m_CircleRadius = 0.0f;
    float m_CircleAngle = 3.1415927f;
    float m_StartAngle = 0.0f;
    Vector2 m_CenterPos{0.0f, 0.0f};
    std::shared_ptr<Platform::Render::Material> m_TexMat;
    std::vector<PosTarget> m_LPosTarget;

private:
    static Vector2 ZoomFor(Rect rect, const TexturePtr& texture);
};

} // namespace Mirabon::Zovudedu::Actions
