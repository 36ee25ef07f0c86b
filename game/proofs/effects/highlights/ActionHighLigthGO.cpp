/*
 * Blinks an object's alpha with a finite series of linear tweens and starts a fresh series
 * whenever an update finds the old one finished, so the action goes on until it is ended or its
 * object is destroyed.
 */
#include "game/proofs/effects/highlights/ActionHighLigthGO.h"

#include "game/foundation/actions/ActionSerie.h"
#include "game/proofs/effects/EffectTweens.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Mirabon::Zovudedu::Actions {

using Equations = Utilities::InterpolationUtility::Equations;

bool ActionHighLigthGO::Exists() const
{
    return m_GO && !m_GO->IsDestroyed();
}

void ActionHighLigthGO::NewSerie()
{
    m_ActS = std::make_shared<ActionSerie>();
    const std::weak_ptr<Platform::Engine::GameObject> weak = m_GO;
    // Only a weak reference goes into the tweens, and the colour is read back first so that red,
    // green and blue stay as they are.
    const auto setAlpha = [weak](float a) {
        const auto go = weak.lock();
        if (!go || go->IsDestroyed()) {
            return;
        }
        if (const auto renderer = go->GetComponent<Platform::Render::Renderer>()) {
            const auto material = renderer->material();
            auto c = material->GetColor("_Color");
            c.a = a;
            material->SetColor("_Color", c);
        }
    };
    for (int i = 1; i <= 10; ++i) {
        // i = 1 gives 0 to 1, i = 2 gives 1 to 0, so the tenth tween ends at 0, where the next
        // series begins.
        m_ActS->AddAction(
            MakeTween(Equations::Linear, static_cast<float>((i + 1) % 2), static_cast<float>(i % 2), 0.35f, setAlpha));
    }
    m_ActS->StartAction();
}

void ActionHighLigthGO::StartAction()
{
    ActionBase::StartAction();
    m_DoAction = true;
    NewSerie();
}

bool ActionHighLigthGO::Update_LL()
{
    if (!m_DoAction || !Exists()) {
        return false;
    }
    if (!m_ActS->Update()) {
        NewSerie();
    }
    return true;
}

void ActionHighLigthGO::EndAction()
{
    m_DoAction = false;
    if (m_ActS) {
        m_ActS->Abort();
    }
    ActionBase::EndAction();
}

} // namespace Mirabon::Zovudedu::Actions
