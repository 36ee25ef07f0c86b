#pragma once
// A freshly drawn line or circle fades from opaque to its resting transparency,
// unless another effect takes over its alpha meanwhile.

#include "game/foundation/actions/ActionBase.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActionDecreaseEltOpacity : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionDecreaseEltOpacity"; }

    explicit ActionDecreaseEltOpacity(std::shared_ptr<Core::Elements::ElementBase> element);

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;

    bool m_DoAction = false;
    // Held weakly: a removed element simply ends the fade.
    std::weak_ptr<Core::Elements::ElementBase> element;
    float m_Prec = -1.0f;
};

} // namespace Mirabon::Zovudedu::Actions
