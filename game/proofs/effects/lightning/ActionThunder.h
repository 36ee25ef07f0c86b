#pragma once
// One animated lightning beam between two board points, with a glow at both ends,
// a tint taken from an element colour and an optional fade-out copy when it ends.
// Every other lightning of the board is built from it.

#include "game/foundation/actions/ActionBase.h"
#include "game/foundation/drawing/HSV.h"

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

class ActionThunder : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionThunder"; }

    using Vector2 = Platform::Core::Vector2;
    using Color = Platform::Core::Color;

    static constexpr const char* BeamMaterialPath = "FxSnap/lightning5";
    static constexpr const char* GlowMaterialPath = "FxSnap/halo1";
    static constexpr const char* ZapSound = "Sounds/Gameplay/Zap";
    // Beam and glow are capped so that a long beam stays a beam.
    static constexpr float MaxBeamWidth = 70.0f;

    // A duration of -1 makes a beam that runs until it is aborted.
    ActionThunder(Vector2 _pnt1, Vector2 _pnt2, float _duration);

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void EndAction() override;
    void Abort() override;

    void Init();
    void SetBeamTintColor(Color colour, bool forceNewAlpha);
    void SetSnapTintColor(Color colour, bool forceNewAlpha);
    void SetBeamAlpha(float _value);
    void SetSnapAlpha(float _value);
    void SetFadeOut(bool _value, float _duration);
    void SetFadeIn(bool _value, float _duration);
    void SetPnt1(Vector2 _pnt) { m_Pnt1 = _pnt; }
    void SetPnt2(Vector2 _pnt) { m_Pnt2 = _pnt; }
    bool GetDoAction() const { return m_DoAction; }

    // An element's hue-shift colour as an effect tint of the given luminance.
    static Color GetColorRGBFromHSV(const Utilities::HSV& _hsv, float _value);

    void FadeOut();
    void DrawThunder();

    // Where the beam is drawn to now: a progressed beam reaches its far end at
    // half its life.
    Vector2 GetDrawnEnd() const;
    // Board width of a beam of the given length.
    float GetBeamWidth(float length) const;
    // The sheet cell of a frame, in texture fractions from the lower-left corner.
    Platform::Core::Rect GetFrameRect(int frame) const;

    // The fade-out copy made when the beam ended, while it exists.
    std::weak_ptr<ActionThunder> fadeOutCopy;

    // Shared by every beam: the zap sounds at most once per 0.2 s.
    static inline float m_LastSoundTime = 0.0f;
    float m_BeamAlpha = 1.0f;
    int m_BeamTexFixedWidth = 50;
    std::shared_ptr<Platform::Render::Material> m_BeamTexMat;
    Color m_BeamTintColor = Color::white();
    int m_CurTexAnimIndex = 0;
    bool m_DoAction = false;
    float m_Duration = -1.0f;
    bool m_FadeIn = false;
    float m_FadeInDuration = 0.5f;
    bool m_FadeOut = false;
    bool m_FadeOutDone = false;
    float m_FadeOutDuration = 0.5f;
    bool m_Init = false;
    float m_LastTexAnimDate = 0.0f;
    std::vector<Platform::Core::Rect> m_LTexAnimRect;
    int m_NbCol = 4;
    int m_NbRow = 2;
    int m_NbTexAnimElt = 8;
    bool m_PlaySound = true;
    Vector2 m_Pnt1{0.0f, 0.0f};
    Vector2 m_Pnt2{0.0f, 0.0f};
    bool m_Progressed = false;
    float m_SnapAlpha = 1.0f;
    float m_SnapOriginSize = 50.0f;
    std::shared_ptr<Platform::Render::Material> m_SnapOriginTexMat;
    Color m_SnapTintColor = Color::white();
    float m_StartTime = 0.0f;
    float m_TexAnimFrameDuration = 0.07f;
    std::shared_ptr<Platform::Render::Texture> m_ThunderBallTex;
    std::shared_ptr<Platform::Render::Texture> m_ThunderTex;
};

} // namespace Mirabon::Zovudedu::Actions
