/*
 * Animates three float parameters of the band's material, two together and then the third, through
 * a serie that Update_LL steps. The action ends itself when the serie is over, and EndAction
 * destroys the mesh whether the sweep was finished or cut short.
 */
#include "game/proofs/effects/markers/ActionParallelMacaron.h"

#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/proofs/effects/EffectTweens.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Mirabon::Zovudedu::Actions {

using Equations = Utilities::InterpolationUtility::Equations;

void ActionParallelMacaron::StartAction()
{
    ActionBase::StartAction();
    m_Ended = false;
    m_DoAction = true;
    const std::weak_ptr<Platform::Engine::GameObject> weak = m_Mesh;
    // Makes the setter for one material parameter. The name is kept as a bare pointer, so pass
    // string literals, which outlive the tweens. The object can be destroyed while something still
    // holds a pointer to it, hence the second test.
    const auto param = [weak](const char* name) {
        return [weak, name](float v) {
            const auto go = weak.lock();
            if (!go || go->IsDestroyed()) {
                return;
            }
            if (const auto renderer = go->GetComponent<Platform::Render::MeshRenderer>()) {
                renderer->material()->SetFloat(name, v);
            }
        };
    };
    // Reveal along the band, then a slow fade.
    auto reveal = std::make_shared<ActionParallel>();
    reveal->AddAction(MakeTween(Equations::QuadEaseOut, 0.0f, 0.3f, 0.4f, param("_Treshold")));
    // Both reveal tweens ease out over the same 0.4 s: halfway, at 0.2 s, the curve is at 0.75, so
    // this value is 0.75 and the one above 0.225.
    reveal->AddAction(MakeTween(Equations::QuadEaseOut, 0.0f, 1.0f, 0.4f, param("_DecalUV")));
    m_ActS = std::make_shared<ActionSerie>();
    m_ActS->AddAction(reveal);
    m_ActS->AddAction(MakeTween(Equations::QuadEaseIn, 1.0f, 0.0f, 2.5f, param("_Treshold2")));
    m_ActS->StartAction();
    Audio::AudioManager::PlayClip2D("Sounds/Gameplay/Swish-alt", 1.0f);
}

bool ActionParallelMacaron::Update_LL()
{
    if (!m_DoAction || !m_ActS) {
        return false;
    }
    m_DoAction = m_ActS->Update();
    if (!m_DoAction) {
        // Inside a group nobody else ends it: the mesh goes now.
        EndAction();
    }
    return m_DoAction;
}

void ActionParallelMacaron::EndAction()
{
    // Ending twice is expected, once from Update_LL and once from an owner.
    if (m_Ended) {
        return;
    }
    m_Ended = true;
    m_DoAction = false;
    // The mesh may already have been destroyed elsewhere, for example with its parent.
    if (m_Mesh && !m_Mesh->IsDestroyed()) {
        Platform::Engine::World::Destroy(m_Mesh.get());
    }
    ActionBase::EndAction();
}

} // namespace Mirabon::Zovudedu::Actions
