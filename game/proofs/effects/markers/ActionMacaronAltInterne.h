#pragma once
// The marker dance that ends the reciprocal alternate-angles proof: the two
// markers of the group the lines share slide along their lines through the
// angles' vertices, 100 units past them, and back, while the band between the
// lines lights up. Lines that share no group keep their markers still.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Vector2.h"

#include <memory>
#include <vector>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementLineBase;
class ElementMacaron;
}

namespace Mirabon::Zovudedu::Actions {

class ActionParallelMacaron;
class ActionSerie;

class ActionMacaronAltInterne : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionMacaronAltInterne"; }
    using Vector2 = Platform::Core::Vector2;
    using LinePtr = std::shared_ptr<Core::Elements::ElementLineBase>;

    // The vertices: the angle's on line 1, the new angle's on line 2.
    ActionMacaronAltInterne(LinePtr line1, LinePtr line2, Vector2 vertex1, Vector2 vertex2)
        : m_Line1(std::move(line1)), m_Line2(std::move(line2)), m_PntAngle1(vertex1), m_PntAngle2(vertex2)
    {
    }

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;

    // The band effect between the two lines' carriers, or none without the
    // "Shapes" scene object.
    std::shared_ptr<ActionParallelMacaron> ComputeMeshPara();

    std::shared_ptr<ActionSerie> m_ActS;
    bool m_DoAction = false;
    Vector2 m_EndPos1;
    Vector2 m_EndPos2;
    LinePtr m_Line1;
    LinePtr m_Line2;
    std::vector<Vector2> m_LPnt;
    std::shared_ptr<Core::Elements::ElementMacaron> m_Mac1;
    std::shared_ptr<Core::Elements::ElementMacaron> m_Mac2;
    std::shared_ptr<Platform::Engine::GameObject> m_MeshPara;
    Vector2 m_PntAngle1;
    Vector2 m_PntAngle2;
    Vector2 m_StartPos1;
    Vector2 m_StartPos2;

private:
    bool m_Ended = false;
};

} // namespace Mirabon::Zovudedu::Actions
