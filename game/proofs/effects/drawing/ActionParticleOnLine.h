#pragma once
// Two sparkles that start at the tapped point of a carrier line and run to its
// two defining points in 3 s, when the line becomes the proof context.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Vector2.h"

#include <memory>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementCargoLine;
}

namespace Mirabon::Zovudedu::Actions {

class ActionParticleOnLine : public ActionBase {
public:
    using Vector2 = Platform::Core::Vector2;
    using ObjectPtr = std::shared_ptr<Platform::Engine::GameObject>;

    explicit ActionParticleOnLine(const Core::Elements::ElementCargoLine& carrier);

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;

    Vector2 m_P1;
    Vector2 m_P2;
    ObjectPtr m_ParticleLine;
    ObjectPtr m_ParticleLine2;
    Vector2 m_PStart;
    float m_TimeLength = 3.0f;
    float StartTime = 0.0f;

private:
    bool m_EndDone = false;
};

} // namespace Mirabon::Zovudedu::Actions
