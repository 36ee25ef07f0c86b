#pragma once
// The loading shield on the persistent scene object "LoadAnim": it grows over the
// old scene ("LoadAnimFI"), replaces that scene by "ScLoading", which loads the
// target in the background, and shrinks away ("LoadFO") while the target is
// activated. The button manager renders the shield's camera above every button.

#include "game/foundation/buttons/ButtonManager.h"

#include "platform/engine/Component.h"

#include <memory>
#include <string>

namespace Platform::Render {
class Camera;
class Renderer;
}

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Scenes {

class GOLoader : public Platform::Engine::Component, public Display::Buttons::LoadingShield {
public:
    static constexpr const char* ObjectName = "LoadAnim";
    static constexpr const char* FadeInClip = "LoadAnimFI";
    static constexpr const char* FadeOutClip = "LoadFO";
    // The shield's two clips: it grows from nothing to full size, and back.
    static constexpr float ClipLength = 0.5f;
    static constexpr const char* ShieldTexture = "Images/LoadAnim/Bouclier";
    // Twice the tint times the picture, alpha-blended: the neutral tint
    // (0.5, 0.5, 0.5, 0.5) shows the picture as it is.
    static constexpr const char* ShieldShader = "Particles/Alpha Blended";
    // Only the shield's camera draws this layer.
    static constexpr int ShieldLayer = 29;

    std::shared_ptr<Platform::Render::Camera> m_Cam;
    std::weak_ptr<Platform::Engine::GameObject> m_Bouclier;
    std::shared_ptr<Platform::Render::Renderer> m_BouclierRenderer;

    bool m_IsFadingIn = false;
    bool m_IsFadingOut = false;
    bool m_FadeFinish = false;
    std::string m_LevelToLoad;
    float m_ScStartV = 0.0f;

    // From the start of a shield fade-in until its fade-out has finished.
    static inline bool m_IsLoading = false;

    static void ResetStatics() { m_IsLoading = false; }

    // The process's shield: the persistent object "LoadAnim" with its camera,
    // which the button manager renders above every button, and the shield, a
    // disc that covers the whole screen at full size. It stands far behind the
    // scenes' cameras, so that only its own camera sees it.
    static std::shared_ptr<GOLoader> Create();

    // False (the request is dropped) while the shield grows or covers the screen:
    // the change under way stands. While it shrinks, the uncovered scene is live
    // and its change is kept, the latest winning, and starts once the shield is
    // gone.
    bool LoadLevel(const std::string& levelName);
    void StartFadeIn();
    void StartFadeOut();

    // The clip playing now, or empty.
    const std::string& PlayingClip() const { return m_Clip; }
    bool IsPlaying() const { return !m_Clip.empty(); }

    void Awake() override;
    void Update() override;

    std::shared_ptr<Platform::Render::Camera> ShieldCamera() const override { return m_Cam; }

private:
    // Hidden and shrunk to nothing until a change starts.
    void HideShield();
    void Play(const char* clip);
    // The shield's size along the running clip.
    void StepClip();
    float ShieldScaleY() const;
    void SetTint(float alpha);
    std::string m_Clip;
    float m_ClipStart = 0.0f;
    // The change asked while the shield shrinks, or empty.
    std::string m_PendingLevel;
};

} // namespace Mirabon::Zovudedu::Scenes
