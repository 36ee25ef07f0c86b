#pragma once
// One lightning beam from a centre point to the vertex of each of a list of
// angles, all in the first angle's colour. It ends one frame after its beams.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Vector2.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementAngleBase;
class ElementBase;
class ElementShapeBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActionParallel;

class ActionThunderAngle : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionThunderAngle"; }

    using Vector2 = Platform::Core::Vector2;
    using AnglePtr = std::shared_ptr<Core::Elements::ElementAngleBase>;

    ActionThunderAngle(float duration, Vector2 centre, std::vector<AnglePtr> angles);
    // From the centre of the shape's face to each of the shape's angles.
    ActionThunderAngle(float duration, const Core::Elements::ElementShapeBase& shape);

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void EndAction() override;
    void Abort() override;

    // The target angles as elements, made once.
    const std::vector<std::shared_ptr<Core::Elements::ElementBase>>& GetLAngleBase();

    std::shared_ptr<ActionParallel> m_ActP;
    Vector2 m_Center{0.0f, 0.0f};
    bool m_DoAction = false;
    float m_Duration = 1.0f;
    std::vector<AnglePtr> m_LAngle;
    std::vector<std::shared_ptr<Core::Elements::ElementBase>> m_LAngleBase;

private:
    bool m_LAngleBaseMade = false;
};

} // namespace Mirabon::Zovudedu::Actions
