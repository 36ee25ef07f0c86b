#pragma once
// The crosshair at the centre of a circle context: it pops in, turns with the
// finger's drags around the centre while the circle stays the context, and
// shrinks away once the context changes.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Rect.h"

#include <memory>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementCircle;
}

namespace Mirabon::Zovudedu::Actions {

class ActionSerie;

class ActionEyesCircle : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionEyesCircle"; }
    static constexpr const char* TexturePath = "Images/cruciforme";

    explicit ActionEyesCircle(std::shared_ptr<Core::Elements::ElementCircle> _circle);

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void EndAction() override {}
    void Abort() override;

    // The crosshair's current size, board units.
    float GetSize() const { return m_Size; }

    // Fields, in declaration order.
    std::shared_ptr<ActionSerie> m_ActS;
    std::shared_ptr<Core::Elements::ElementCircle> m_Circle;
    bool m_DoAction = false;
    bool m_DragEnd = false;
    bool m_ForceAction = false;
    Platform::Core::Rect m_RctEye;
    float m_RotAngle = 0.0f;
    float m_StartRotAngle = 0.0f;
    std::shared_ptr<Platform::Render::Texture> m_TexEye;

private:
    bool ContextIsTheCircle() const;
    float m_Size = 0.0f;
};

} // namespace Mirabon::Zovudedu::Actions
