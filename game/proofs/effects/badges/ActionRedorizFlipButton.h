#pragma once
// A badge card's flip button slides in (with a bounce) or out along its z axis
// from the badge book's hidden position. Runs on its own clock from its start.

#include "game/foundation/actions/ActionBase.h"
#include "game/foundation/utilities/InterpolationUtility.h"

#include "platform/core/Vector3.h"

#include <memory>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Actions {

class ActionRedorizFlipButton : public ActionBase {
public:
    ActionRedorizFlipButton(std::shared_ptr<Platform::Engine::GameObject> button, bool appearing);

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;
    void Abort() override;

    float m_Duration = 0.5f;
    Utilities::InterpolationUtility::Equations m_Equation;
    std::shared_ptr<Platform::Engine::GameObject> m_FlipBtGO;
    bool m_IsAppearing;
    bool m_IsPlaying = false;
    Platform::Core::Vector3 m_Pos;
    Platform::Core::Vector3 m_StartPos;
    float m_StartTime = 0.0f;
    float m_WantedOffset = 75.0f;
};

} // namespace Mirabon::Zovudedu::Actions
