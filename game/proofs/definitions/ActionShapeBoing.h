#pragma once
// Makes a context shape's character react to being touched, as soon as the
// character exists and is drawn.

#include "game/foundation/actions/ActionBase.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementShapeBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActionShapeBoing : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActCombo.ActionShapeBoing"; }

    explicit ActionShapeBoing(std::shared_ptr<Core::Elements::ElementShapeBase> shape) : elementShape(std::move(shape))
    {
    }

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override {}

    bool m_CharacterCreated = false;
    bool m_DoAction = false;
    std::shared_ptr<Core::Elements::ElementShapeBase> elementShape;
    // Whether the character was sent its touch.
    bool m_Touched = false;
};

} // namespace Mirabon::Zovudedu::Actions
