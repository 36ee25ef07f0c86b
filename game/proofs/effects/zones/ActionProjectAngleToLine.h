#pragma once
// The drag of an angle copy along a secant, for the alternate-angle theorems. A
// secant (the one carrier line of the context) crosses two lines; the copy of an
// angle at one crossing slides along it and snaps to the crossings with lines
// parallel to the angle's other side. Released on the other crossing: where an
// equal angle stands (AltIntAngles), the two lines are proved parallel and get
// their pair of direction markers; where none stands and the lines already
// share a marker group (AltIntAnglesRec), the alternate angle is built there.
// With the reciprocal theorem the markers of the crossed line slide with the
// drag. The proof input steps, draws and ends it; it is on no timeline.

#include "game/foundation/actions/ActionBase.h"
#include "game/foundation/input/MouseController.h"

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementAngleBase;
class ElementCargoLine;
class ElementLineBase;
class ElementMacaron;
class ElementPoint;
}

namespace Mirabon::Zovudedu::Actions {

class ActionThunder;

class ActionProjectAngleToLine : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionProjectAngleToLine"; }
    using Vector2 = Platform::Core::Vector2;
    using Evt = Input::MouseController::Evt;
    using LinePtr = std::shared_ptr<Core::Elements::ElementLineBase>;
    using CargoPtr = std::shared_ptr<Core::Elements::ElementCargoLine>;

    static constexpr const char* SwishSound = "Sounds/Gameplay/Swish";

    // The copy is the dragged clone of a selectable angle (sides doubled).
    explicit ActionProjectAngleToLine(std::shared_ptr<Core::Elements::ElementAngleBase> copy);

    void StartAction() override {}
    bool Update_LL() override { return !done; }
    // The guide through the dragged position and, with the reciprocal theorem,
    // the ghost of the crossed line's marker. Always true.
    bool OnGUI() override;

    // One drag move: whether it moved the copy.
    bool DragUpdate(const Evt& evt);
    void DragEnd(const Evt& evt);

    void ComputeSnapablePnt(const CargoPtr& secant, const CargoPtr& para);
    void ComputeMacList(const CargoPtr& c1, const CargoPtr& c2);
    void UpdateMac(Vector2 proj);
    bool GotParallele(const Core::Elements::ElementLineBase& lineToExplore,
                      const Core::Elements::ElementLineBase& lineToTest) const;
    std::vector<LinePtr> GetTwoPara(Vector2 p1, Vector2 p2, Vector2 dir1, Vector2 dir2) const;
    bool isContextReciproc() const;

    // Fields, in declaration order.
    float DistanceSnapInRealPos = 70.0f;
    bool done = false;
    float LastChangeTime = 0.0f;
    bool LastStateWasSnapped = false;
    std::shared_ptr<ActionThunder> m_ActThunMac;
    std::shared_ptr<Core::Elements::ElementAngleBase> m_Angle;
    std::vector<bool> m_DepDone;
    std::shared_ptr<Core::Elements::ElementAngleBase> m_DragAngle;
    std::shared_ptr<Core::Elements::ElementPoint> elementPointSnapped;
    bool m_HasLeaveOnce = false;
    std::vector<std::shared_ptr<Core::Elements::ElementMacaron>> m_LEltMac;
    std::vector<Vector2> m_LEltMacStartPos;
    std::vector<std::shared_ptr<Core::Elements::ElementPoint>> m_LEltPointSnapable;
    std::vector<Vector2> m_LEltPointToMac;
    std::vector<Vector2> m_LEltSnapPointToMac;
    bool m_MacComputed = false;
    Vector2 m_OrthoProj{0.0f, 0.0f};
    bool m_Snapped = false;
    bool m_ThunderEffectComputed = false;
    Platform::Core::Vector3 RefPos{0.0f, 0.0f, 0.0f};
    float SnapDuration = 0.4f;
    bool SnappedPointChanged = false;

private:
    // The snap radius at the board's zoom.
    float SnapDistance() const;
};

} // namespace Mirabon::Zovudedu::Actions
