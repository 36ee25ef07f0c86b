#pragma once
// Flashes a length's or angle's mesh to full brightness and lets it fall back to
// its own colour value over the fall duration.

#include "game/foundation/actions/ActionBase.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActionInterpolate;
class ActionSerie;

class ActionHightLightLengthOrAngle : public ActionBase {
public:
    static constexpr std::string_view TypeName()
    {
        return "Mirabon.Zovudedu.Core.Actions.ActionHightLightLengthOrAngle";
    }

    ActionHightLightLengthOrAngle(std::shared_ptr<Core::Elements::ElementBase> element, float duration)
        : m_Duration(duration), element(std::move(element))
    {
    }

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;
    void Abort() override;

    std::shared_ptr<ActionInterpolate> m_ActInte0;
    std::shared_ptr<ActionInterpolate> m_ActInte1;
    std::shared_ptr<ActionSerie> m_ActS;
    bool m_DoAction = false;
    float m_Duration = 1.0f;
    std::shared_ptr<Core::Elements::ElementBase> element;
    float m_EndValue = 1.0f;
    float m_StartValue = 0.0f;
};

} // namespace Mirabon::Zovudedu::Actions
