#pragma once
// Eases a 2D value over frame time, one scalar tween per axis in an inner group.
// The value callbacks run after every step, and once more when the tween ends.

#include "game/foundation/actions/ActionBase.h"
#include "game/foundation/utilities/InterpolationUtility.h"

#include "platform/core/Event.h"
#include "platform/core/Vector2.h"

#include <functional>
#include <memory>

namespace Mirabon::Zovudedu::Actions {

class ActionParallel;

class ActionInterpolateVec : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Actions.ActionInterpolateVec"; }

    using Equations = Utilities::InterpolationUtility::Equations;

    ActionInterpolateVec(Equations equation, Platform::Core::Vector2 startValue, Platform::Core::Vector2 endValue,
                         float duration, std::function<void()> callback = {});
    ~ActionInterpolateVec() override;

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;

    Platform::Core::Vector2 GetValue() const { return m_Result; }

    Platform::Core::Event<> m_UpdateValue;

protected:
    Platform::Core::Vector2 m_Result;
    bool m_DoAction = false;
    float m_Duration = 0.0f;
    Platform::Core::Vector2 m_StartValue;
    Platform::Core::Vector2 m_EndValue;
    Equations m_InterpolType = Equations::Linear;
    std::shared_ptr<ActionParallel> m_ActP;

private:
    void EndWork();
    bool m_EndDone = false;
};

} // namespace Mirabon::Zovudedu::Actions
