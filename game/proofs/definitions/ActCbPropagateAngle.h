#pragma once
// A copy of one angle marker slides from its vertex to another angle's vertex in
// 0.666 s, turning into its mirror image on the way when asked. The destination
// stays hidden under the copy until it arrives.

#include "game/proofs/definitions/ActCbSelectBase.h"

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementAngleBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActCbPropagateAngle : public ActCbSelectBase {
public:
    static constexpr std::string_view TypeName()
    {
        return "Mirabon.Zovudedu.Core.Actions.ActCombo.ActCbPropagateAngle";
    }

    using Vector2 = Platform::Core::Vector2;
    using AnglePtr = std::shared_ptr<Core::Elements::ElementAngleBase>;

    // The flight time; the inherited feedback time keeps its own value.
    static constexpr float FlightTime = 0.666f;

    ActCbPropagateAngle(const AnglePtr& start, AnglePtr destination, bool flip);

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void EndAction() override;

    // The copy's vertex, else the destination's, else (-1, -1).
    Vector2 GetMovingAnglePos() const;

    float m_CrtMoveLength = 0.0f;
    AnglePtr m_DestAngle;
    bool m_DoScaleMinusOne = true;
    bool m_EndActionDone = false;
    bool m_FirstStepEnded = false;
    std::vector<std::shared_ptr<Core::Elements::ElementBase>> m_LEltStartContext;
    Vector2 m_MoveDir{0.0f, 0.0f};
    float m_MoveLength = 0.0f;
    AnglePtr m_MovingAngle;
    // The angle the copy was made from.
    AnglePtr m_StartAngle;
    Platform::Core::Vector3 m_StartTransformPos{0.0f, 0.0f, 0.0f};
    // The flip of the copy along the flight, last given.
    float m_CrtFlipScale = 1.0f;

private:
    void ScaleDestinationMesh(float scale);
    void DropCopy();
};

} // namespace Mirabon::Zovudedu::Actions
