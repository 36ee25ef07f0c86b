#include "game/proofs/ComboDefinitionBank.h"

#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/foundation/actions/ActionBase.h"
#include "game/proofs/ComboDefinitionElement.h"

namespace Mirabon::Zovudedu::Core::Proofs {

ComboDefinitionBank::ComboDefinitionBank()
{
    contextActions.clear();
    thunderLenghtActions.clear();
    thunderAngleActions.clear();
    triangleMorphingActions = {};
    triangleShapeActions = {};
    comboDefinitions.push_back(std::make_shared<ComboDefinitionElement<Elements::ElementLength>>());
    comboDefinitions.push_back(std::make_shared<ComboDefinitionElement<Elements::ElementAngleBase>>());
    comboDefinitions.push_back(std::make_shared<ComboDefinitionElement<Elements::ElementMacaron>>());
}

void ComboDefinitionBank::CancelContextualActions()
{
    // An abort may end a feedback that another one holds: abort a copy.
    const auto actions = std::move(contextActions);
    contextActions.clear();
    for (const auto& action : actions) {
        if (action) {
            action->Abort();
        }
    }
}

void ComboDefinitionBank::AbortAllMorphAction(bool restoreShapeFrom)
{
    (void)restoreShapeFrom;
    CancelContextualActions();
    triangleShapeActions.clear();
    triangleMorphingActions.clear();
}

} // namespace Mirabon::Zovudedu::Core::Proofs
