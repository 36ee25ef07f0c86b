#pragma once
// A badge card turns over between its front (recto) and its back (verso): a
// half turn about its z axis, the texts of the side it ends on showing from a
// third of the turn. Runs on its own clock from its start.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Vector3.h"

#include <memory>

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Render {
class Renderer;
}

namespace Mirabon::Zovudedu::Actions {

class ActionFlipRedorizCard : public ActionBase {
public:
    using RendererPtr = std::shared_ptr<Platform::Render::Renderer>;

    // recto: the card ends showing its front.
    ActionFlipRedorizCard(std::shared_ptr<Platform::Engine::GameObject> card, bool recto);

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;
    void Abort() override;

    std::shared_ptr<Platform::Engine::GameObject> m_CardGO;
    float m_Duration = 0.333f;
    bool m_IsPlaying = false;
    bool m_IsRecto = true;
    float m_OrigRot = 0.0f;
    RendererPtr m_RectoDescRenderer;
    RendererPtr m_RectoNameRenderer;
    Platform::Core::Vector3 m_Rot;
    float m_StartTime = 0.0f;
    RendererPtr m_VersoDescRenderer;
    RendererPtr m_VersoNameRenderer;
    float m_WantedRot = 180.0f;

private:
    void ShowSides(bool recto, bool verso);
};

} // namespace Mirabon::Zovudedu::Actions
