#pragma once
// A breathing decoration: its x scale swells while its z scale relaxes, with a
// quadratic ease in and out, one swell and one relax per 2 x m_AnimDuration.

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

namespace Mirabon::Zovudedu::Scenes {

class Toile : public Platform::Engine::Component {
public:
    static constexpr float m_MaxDanceScale = 1.1f;
    static constexpr float m_GrowScale = 1.1f;
    float m_StartAnimTime = 0.0f;
    float m_AnimDuration = 0.5f;
    Platform::Core::Vector3 m_StartScale;
    Platform::Core::Vector3 m_NewScale;

    void Awake() override;
    void Update() override;
};

} // namespace Mirabon::Zovudedu::Scenes
