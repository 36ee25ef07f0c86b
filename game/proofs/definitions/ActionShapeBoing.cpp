#include "game/proofs/definitions/ActionShapeBoing.h"

#include "game/elements/characters/ElementCharacterBase.h"
#include "game/elements/characters/behaviour/BehaviorEvent.h"
#include "game/elements/characters/behaviour/CharacterBehaviour.h"
#include "game/elements/shapes/ElementShapeBase.h"

namespace Mirabon::Zovudedu::Actions {

void ActionShapeBoing::StartAction()
{
    ActionBase::StartAction();
    if (!elementShape) {
        return;
    }
    const auto character = elementShape->GetCharacter();
    if (!character) {
        return;
    }
    if (elementShape->m_DrawCharacter && elementShape->m_DrawElt && character->GetBehavior() != nullptr) {
        using Core::Elements::Characters::Behaviour::BehaviorEvent;
        character->GetBehavior()->SendEvent(BehaviorEvent(BehaviorEvent::Name::OnTouched));
        m_Touched = true;
    }
    m_CharacterCreated = true;
    m_DoAction = true;
}

bool ActionShapeBoing::Update_LL()
{
    if (!m_CharacterCreated) {
        // The character may appear later.
        StartAction();
        return true;
    }
    if (!m_DoAction) {
        EndAction();
        return false;
    }
    // No character kind has a touched state to stay in: the reaction is over
    // one step after the touch.
    m_DoAction = false;
    return true;
}

} // namespace Mirabon::Zovudedu::Actions
