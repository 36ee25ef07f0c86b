#pragma once
// A lightning beam between two board points, tinted from an element colour. It
// keeps its settings and runs for its duration (-1: until aborted); it draws
// nothing.

#include "game/foundation/actions/ActionBase.h"
#include "game/foundation/drawing/HSV.h"

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

namespace Mirabon::Zovudedu::Actions {

class ActionThunder : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionThunder"; }

    using Vector2 = Platform::Core::Vector2;
    using Color = Platform::Core::Color;

    ActionThunder(Vector2 pnt1, Vector2 pnt2, float duration) : m_Duration(duration), m_Pnt1(pnt1), m_Pnt2(pnt2) {}

    // An element's hue-shift colour as an effect tint: hue + 32 (- 32 for a
    // negative saturation), saturation (s + 100) x 3, value 0, at the luminance.
    static Color GetColorRGBFromHSV(const Utilities::HSV& hsv, float value);

    void StartAction() override;
    bool Update_LL() override;
    void Abort() override;

    void SetBeamTintColor(Color color, bool forceNewAlpha);
    void SetSnapAlpha(float value) { m_SnapAlpha = value; }
    void SetFadeOut(bool value, float duration)
    {
        m_FadeOut = value;
        m_FadeOutDuration = duration;
    }
    bool GetDoAction() const { return m_DoAction; }

    float m_BeamAlpha = 1.0f;
    Color m_BeamTintColor = Color::white();
    bool m_DoAction = false;
    float m_Duration = -1.0f;
    bool m_FadeOut = false;
    float m_FadeOutDuration = 0.5f;
    bool m_PlaySound = true;
    Vector2 m_Pnt1;
    Vector2 m_Pnt2;
    bool m_Progressed = false;
    float m_SnapAlpha = 1.0f;
    float m_StartTime = 0.0f;

private:
    bool m_Aborted = false;
};

} // namespace Mirabon::Zovudedu::Actions
