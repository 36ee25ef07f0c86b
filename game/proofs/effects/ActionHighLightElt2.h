#pragma once
// Marks an element as part of the proof context for a given time; a duration of
// -1 holds it until it is stopped or aborted.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Time.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActionHighLightElt2 : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionHighLightElt2"; }

    // The skin width of context elements.
    static inline float m_WidthContextible = 8.0f;

    ActionHighLightElt2(std::shared_ptr<Core::Elements::ElementBase> element, float duration)
        : element(std::move(element)), m_Duration(duration)
    {
    }

    void StartAction() override
    {
        ActionBase::StartAction();
        m_DoAction = true;
        m_StartTime = Platform::Core::Time::time();
    }
    bool Update_LL() override
    {
        if (m_DoAction && m_Duration >= 0.0f && Platform::Core::Time::time() - m_StartTime > m_Duration) {
            m_DoAction = false;
        }
        return m_DoAction;
    }
    void Stop() { m_DoAction = false; }

    std::shared_ptr<Core::Elements::ElementBase> element;
    bool m_DoAction = false;
    float m_Duration = 1.0f;
    float m_StartTime = 0.0f;
};

} // namespace Mirabon::Zovudedu::Actions
