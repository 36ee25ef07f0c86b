#pragma once
// The ordered bank of proof definitions that every tapped node list is tested
// against, and the registries of the running effects of proofs, through which a
// new proof finds and replaces the lightning or morph of an earlier one.

#include "game/proofs/ComboDefinitionBase.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Actions {
class ActionBase;
class ActionMorphingShape;
class ActionThunderAngle;
class ActionThunderLength;
class ActionTriMorphing;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
class ElementShapeBase;
}

namespace Mirabon::Zovudedu::Core::Proofs {

class ComboDefinitionBank {
public:
    using ElementList = std::vector<std::shared_ptr<Elements::ElementBase>>;

    // Empties the registries, then creates the definitions in bank order.
    ComboDefinitionBank();

    // Aborts every selection feedback the element steps started.
    static void CancelContextualActions();
    // Cancels the selection feedback and aborts every listed morph, ended or
    // not, bringing the source shapes back when asked; empties the lists.
    static void AbortAllMorphAction(bool restoreShapeFrom);
    // The morph still running from the graph's shape at this shape's place, or
    // none; it makes nothing.
    static std::shared_ptr<Actions::ActionMorphingShape>
    CreateNewMorphAction(const std::shared_ptr<Elements::ElementShapeBase>& shape);
    // The first registered length lightning whose every length lies at the place
    // of one of the elements (one without lengths matches at once).
    static std::shared_ptr<Actions::ActionThunderLength> GetActionThunderFromLength(const ElementList& elements);
    // Aborts and forgets that lightning; true when there was one.
    static bool KillIfFoundActionThunderFromLength(const ElementList& elements);
    static void KillAllActionThunderFromLength();
    // The same three over the angle lightning and its angles.
    static std::shared_ptr<Actions::ActionThunderAngle> GetActionThunderFromAngle(const ElementList& elements);
    static bool KillIfFoundActionThunderFromAngle(const ElementList& elements);
    static void KillAllActThLFromLAngle();

    std::vector<std::shared_ptr<ComboDefinitionBase>> comboDefinitions;

    static inline std::vector<std::shared_ptr<Actions::ActionBase>> contextActions;
    static inline std::vector<std::shared_ptr<Actions::ActionThunderAngle>> thunderAngleActions;
    static inline std::vector<std::shared_ptr<Actions::ActionMorphingShape>> triangleShapeActions;
    static inline std::vector<std::shared_ptr<Actions::ActionThunderLength>> thunderLenghtActions;
    static inline std::vector<std::shared_ptr<Actions::ActionTriMorphing>> triangleMorphingActions;
};

} // namespace Mirabon::Zovudedu::Core::Proofs
