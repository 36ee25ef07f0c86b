#pragma once
// A badge of the badge book as an immediate-mode button on its page: its frame
// (normal or selected), its picture, a shadow, the rotating highlight the hint
// system asks for and the appear animation of a newly won badge.

#include "game/foundation/buttons/Button.h"
#include "game/levels/badges/Redoriz.h"

#include <memory>
#include <optional>
#include <string>

namespace Mirabon::Zovudedu::Core::Levels {

class BadgeButton : public Zovudedu::Display::Buttons::Button {
public:
    using Rect = Platform::Core::Rect;
    using TexturePtr = Zovudedu::Display::Buttons::TexturePtr;

    enum class AnimState { Wait = 0, Grow = 1, Stabilize = 2 };

    static constexpr const char* ShadowTexPath = "Images/Redoriz/PieceOmbre";
    static constexpr const char* HighlightFxTexPath = "Images/Redoriz/HighlightFx";
    static constexpr const char* AppearSound = "Sounds/Redoriz/win-Bonus";

    BadgeButton(std::string name, Redoriz::BadgePtr badge);

    // Paired badges overlap: a verso takes taps in its right 70 %, a paired
    // recto in its left 88 %.
    void UpdateInputRect();
    Rect GetInputRect() override { return m_InputRect; }
    void SetSelected(bool selected);
    // The badge's frames changed (it became a verso).
    void RecomputeTextures();
    void FixedUpdate() override;
    void Draw() override;

    const Redoriz::BadgePtr& GetBadge() const { return m_Badge; }
    bool IsSelected() const { return m_IsSelected; }
    bool IsHighlighted() const { return m_IsHighlighted; }
    void SetHighlighted(bool on) { m_IsHighlighted = on; }
    // The appear animation starts at the next drawing.
    void RequestAppearAnim() { m_StartAppearAnim = true; }
    bool IsPlayingAppearAnim() const { return m_IsPlayingAppearAnim; }
    AnimState GetAnimState() const { return m_AnimState; }
    // The scale the appear animation draws with now; none when drawn unscaled
    // or not drawn at all (Wait).
    std::optional<float> AppearScale() const { return m_LastScale; }
    // Whether the last drawing pass drew the frame and picture, and the shadow.
    bool DrewBadge() const { return m_DrewBadge; }
    bool DrewShadow() const { return m_DrewShadow; }

    AnimState m_AnimState = AnimState::Grow;
    Redoriz::BadgePtr m_Badge;
    bool m_IsSelected = false;
    bool m_IsHighlighted = false;
    bool m_StartAppearAnim = false;
    bool m_IsPlayingAppearAnim = false;
    TexturePtr m_SelectedTexture;
    TexturePtr m_NormalTexture;
    TexturePtr m_ShadowTex;
    TexturePtr m_HighlightFxTex;
    Rect m_RShadow;
    Rect m_RBadgeContent;
    Rect m_RSpiral;
    Rect m_InputRect;
    float m_SpiralRotSpeed = 200.0f;
    float m_SpiralRotAngle = 0.0f;
    float m_StartAnimTime = 0.0f;
    float m_AnimDuration1 = 0.4f;
    float m_AnimDuration2 = 0.4f;
    float m_AnimDuration3 = 0.2f;
    float m_MinScale = 0.05f;
    float m_MaxScale = 1.2f;

private:
    std::optional<float> m_LastScale;
    bool m_DrewBadge = false;
    bool m_DrewShadow = false;
};

} // namespace Mirabon::Zovudedu::Core::Levels
