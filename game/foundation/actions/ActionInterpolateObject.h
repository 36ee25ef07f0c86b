#pragma once
// Common part of the tweens that drive a scene object. Each start builds a driver
// group holding one 0-to-1 tween and runs it as a top-level action of the
// driver manager; the object tween steps the driver as well, and once the driver
// has finished it puts the object's rest pose back and ends.
//
// The driver reaches its tween weakly: a tween that nobody holds any more no
// longer moves its object.

#include "game/foundation/actions/ActionBase.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/utilities/InterpolationUtility.h"

#include "platform/engine/GameObject.h"

#include <memory>

namespace Mirabon::Zovudedu::Actions {

class ActionParallel;

class ActionInterpolateObject : public ActionBase {
public:
    using Equations = Utilities::InterpolationUtility::Equations;

    ~ActionInterpolateObject() override;

    void StartAction() override;
    bool Update_LL() override;

    const std::shared_ptr<ActionParallel>& driver() const { return m_LongestSerie; }
    const std::shared_ptr<Platform::Engine::GameObject>& gameObject() const { return m_GO; }
    float GetDuration() const { return m_duration; }

protected:
    // Without a driver manager the tween alone steps its driver.
    ActionInterpolateObject(ActionManager* manager, std::shared_ptr<Platform::Engine::GameObject> go, float duration,
                            Equations equation);

    // a within 0 to 1.
    virtual void Apply(float a) = 0;
    virtual void PutBackRestPose() {}
    // The object is there to be changed.
    bool HasObject() const { return m_GO && !m_GO->IsDestroyed(); }

    bool m_DoAction = false;
    std::shared_ptr<ActionParallel> m_LongestSerie;
    std::shared_ptr<Platform::Engine::GameObject> m_GO;
    float m_duration = 0.0f;
    ActionManager::Ref mActionManager;
    Equations m_Equation = Equations::Linear;
};

} // namespace Mirabon::Zovudedu::Actions
