#pragma once
// Makes an element blink a number of times, in white, through its mesh's alpha.
// It waits until the mesh exists, and gives up when the element goes.

#include "game/foundation/actions/ActionBase.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActionHighLightElt : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionHighLightElt"; }

    // Seconds per blink.
    static constexpr float BlinkPeriod = 0.3f;

    ActionHighLightElt(std::shared_ptr<Core::Elements::ElementBase> element, int count);

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;

    std::weak_ptr<Core::Elements::ElementBase> element;
    int m_Count = 0;
    float m_StartTime = -1.0f;
    float m_AlphaAtStart = 1.0f;
};

} // namespace Mirabon::Zovudedu::Actions
