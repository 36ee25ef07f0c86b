#pragma once
// Eases one number over frame time. The value callbacks run after every change,
// and once more with the end value exactly when the tween ends.

#include "game/foundation/actions/ActionBase.h"
#include "game/foundation/utilities/InterpolationUtility.h"

#include "platform/core/Event.h"

#include <functional>

namespace Mirabon::Zovudedu::Actions {

class ActionInterpolate : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Actions.ActionInterpolate"; }

    using Equations = Utilities::InterpolationUtility::Equations;

    ActionInterpolate(Equations equation, float startValue, float endValue, float duration,
                      std::function<void()> callback = {});

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;

    float GetValue() const { return result; }
    float GetDuration() const { return duration; }
    float GetStartTime() const { return startTime; }

    Platform::Core::Event<> updateValueCallback;

protected:
    float result = 0.0f;
    float duration = 0.0f;
    float startTime = 0.0f;
    float startValue = 0.0f;
    float endValue = 0.0f;
    Equations interpolation = Equations::Linear;

private:
    void EndWork();
    bool m_EndDone = false;
};

} // namespace Mirabon::Zovudedu::Actions
