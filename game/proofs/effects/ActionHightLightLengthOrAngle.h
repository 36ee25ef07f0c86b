/*
 * Keeps the tapped element for a fixed time measured from StartAction and then ends; the class
 * itself neither draws nor changes the element.
 */
#pragma once
// The highlight of a tapped length or angle marker for a given time.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Time.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActionHightLightLengthOrAngle : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionHightLightLengthOrAngle"; }

    ActionHightLightLengthOrAngle(std::shared_ptr<Core::Elements::ElementBase> element, float duration)
        : element(std::move(element)), m_Duration(duration)
    {
    }

    void StartAction() override
    {
        ActionBase::StartAction();
        m_StartTime = Platform::Core::Time::time();
    }
    // The comparison is strict, so a duration of 0 ends at the first update. A negative duration
    // does the same and does not mean to hold on.
    bool Update_LL() override { return Platform::Core::Time::time() - m_StartTime < m_Duration; }

    std::shared_ptr<Core::Elements::ElementBase> element;
    float m_Duration = 0.0f;
    float m_StartTime = 0.0f;
};

} // namespace Mirabon::Zovudedu::Actions
