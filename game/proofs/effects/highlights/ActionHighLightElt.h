#pragma once
// Makes a line, circle or area blink a number of times, in white: a line or
// circle through its skin's alpha, an area through its mesh's. A count of -1
// repeats its sequence until stopped.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Color.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActionSerie;

class ActionHighLightElt : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionHighLightElt"; }

    // Seconds per blink.
    static constexpr float BlinkPeriod = 0.35f;

    ActionHighLightElt(std::shared_ptr<Core::Elements::ElementBase> element, int count);

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;
    // Ends at once, also a blink of count -1.
    void Stop();

    std::shared_ptr<ActionSerie> m_ActS;
    Platform::Core::Color m_Color = Platform::Core::Color::white();
    int m_Count = 0;
    bool m_DoAction = false;
    // Held weakly: a removed element simply ends the blink.
    std::weak_ptr<Core::Elements::ElementBase> element;
};

} // namespace Mirabon::Zovudedu::Actions
