/*
 * Destroys the object when the fade ends, unless that has happened already, then lets the base
 * class finish.
 */
#include "game/proofs/effects/highlights/ActionHSVAlphaFadeOut.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Mirabon::Zovudedu::Actions {

void ActionHSVAlphaFadeOut::EndAction()
{
    m_DoAction = false;
    if (m_GO && !m_GO->IsDestroyed()) {
        Platform::Engine::World::Destroy(m_GO.get());
    }
    ActionHSVAlphaFadeIn::EndAction();
}

} // namespace Mirabon::Zovudedu::Actions
