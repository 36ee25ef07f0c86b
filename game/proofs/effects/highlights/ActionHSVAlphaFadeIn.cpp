/*
 * Tweens the _FactorAlpha value of the object's material from m_From to m_To with a cubic ease-in.
 * StartAction builds and starts one serie, which this action shares with the board's timeline when
 * there is one, and Update_LL steps that serie and passes on its result.
 */
#include "game/proofs/effects/highlights/ActionHSVAlphaFadeIn.h"

#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/effects/EffectTweens.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Mirabon::Zovudedu::Actions {

using Equations = Utilities::InterpolationUtility::Equations;

void ActionHSVAlphaFadeIn::StartAction()
{
    ActionBase::StartAction();
    m_StartTime = Platform::Core::Time::time();
    m_DoAction = true;
    // The tween captures a weak pointer, so a serie still held by the timeline doesn't keep the
    // object alive; an object that is gone or destroyed is passed over.
    const std::weak_ptr<Platform::Engine::GameObject> weak = m_GO;
    m_LongestSerie = std::make_shared<ActionSerie>();
    m_LongestSerie->AddAction(MakeTween(Equations::CubicEaseIn, m_From, m_To, 0.3f, [weak](float a) {
        const auto go = weak.lock();
        if (!go || go->IsDestroyed()) {
            return;
        }
        if (const auto renderer = go->GetComponent<Platform::Render::Renderer>()) {
            renderer->material()->SetFloat("_FactorAlpha", a);
        }
    }));
    m_LongestSerie->StartAction();
    // On the main timeline too: the fade goes on if this action is dropped.
    if (const auto* board = Core::Levels::LevelController::instance; board != nullptr && board->actionManager) {
        board->actionManager->Add(m_LongestSerie);
    }
}

bool ActionHSVAlphaFadeIn::Update_LL()
{
    // m_DoAction is true from construction, so before StartAction it is the null serie that makes
    // this return false.
    if (!m_DoAction || !m_LongestSerie) {
        return false;
    }
    m_DoAction = m_LongestSerie->Update();
    return m_DoAction;
}

} // namespace Mirabon::Zovudedu::Actions
