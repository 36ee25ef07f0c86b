#pragma once
// The hourglass over the crossing of an opposite-angles context: the tapped
// angle's zone and the zone opposite it in the angle's colour, or, for a right
// angle under the right-angle theorem, all four zones in four colours. It runs
// while the angle stays selectable in a context of two lines, or, forced, until
// it is aborted; its zones end with it.

#include "game/foundation/actions/ActionBase.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementAngleBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActionAngleZoneShape;

class ActionSablier : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionSablier"; }

    explicit ActionSablier(std::shared_ptr<Core::Elements::ElementAngleBase> angle);

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;

    // Fields, in declaration order.
    std::shared_ptr<Core::Elements::ElementAngleBase> m_AngleSource;
    bool m_DoAction = false;
    bool m_ForceDisplay = false;
    std::vector<std::shared_ptr<ActionAngleZoneShape>> m_LActZone;
};

} // namespace Mirabon::Zovudedu::Actions
