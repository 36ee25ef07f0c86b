#pragma once
// A full-screen texture that fades in or out over the whole GUI, in front of
// everything else. A new scene starts with a fade-in.

#include "game/foundation/logging/Logger.h"
#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"

#include <memory>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Display {

class FadeInOutTexture : public Platform::Engine::Component {
public:
    FadeInOutTexture();

    Logging::Logger m_Logger;
    std::shared_ptr<Platform::Render::Texture> m_Texture;
    float m_StartTime = 0.0f;
    bool m_FadeIn = false;
    bool m_FadeCompleted = false;
    bool m_DoFastFading = false;
    // Its alpha is the current fade opacity.
    static inline Platform::Core::Color m_Color = Platform::Core::Color::white();

    void FadeIn();
    void FadeOut();
    void SetFastFading(bool fast) { m_DoFastFading = fast; }
    void SetTexture(std::shared_ptr<Platform::Render::Texture> texture) { m_Texture = std::move(texture); }
    void SetDefaultTexture();
    bool IsFadeCompleted() const { return m_FadeCompleted; }
    void ResetStartTime();

    // The opacity at a time, and whether the fade is complete then.
    float ComputeAlpha(float now, bool& completed) const;

    void Awake() override;
    void OnGUI() override;
    void OnDestroy() override;

    static void ResetStatics() { m_Color = Platform::Core::Color::white(); }

private:
    Platform::Core::EventToken m_SceneLoadedToken = 0;
};

} // namespace Mirabon::Zovudedu::Display
