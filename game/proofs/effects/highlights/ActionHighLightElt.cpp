/*
 * Builds a serie of linear alpha tweens to suit the element's kind and steps it to its end.
 * StartAction picks the kind and starts the serie, Update_LL runs it and calls StartAction again
 * for a count of -1, and EndAction aborts it and sets a fixed colour and alpha. The element is
 * held weakly here and in the tweens, so each use locks it anew.
 */
#include "game/proofs/effects/highlights/ActionHighLightElt.h"

#include "game/elements/ElementBase.h"
#include "game/elements/ElementKind.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/elements/skins/fx/SkinMeshEltBaseBehaviour.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/proofs/effects/EffectTweens.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Actions {

using Core::Elements::EltKind;
using Equations = Utilities::InterpolationUtility::Equations;

ActionHighLightElt::ActionHighLightElt(std::shared_ptr<Core::Elements::ElementBase> elt, int count)
    : m_Count(count), element(std::move(elt))
{
}

void ActionHighLightElt::StartAction()
{
    ActionBase::StartAction();
    m_DoAction = true;
    m_ActS = std::make_shared<ActionSerie>();
    const auto elt = element.lock();
    // With the element gone the serie stays empty and unstarted, and the expiry test in Update_LL
    // ends the action.
    if (!elt) {
        return;
    }
    elt->SetSkinColor(m_Color);
    const std::weak_ptr<Core::Elements::ElementBase> weak = elt;
    // A count of -1 becomes 0 here, so the sequence that repeats holds only what is added after
    // the loops.
    const int blinks = std::max(m_Count, 0);
    using Core::Elements::ElementKind;
    if (ElementKind::Is(*elt, EltKind::LineBase) || ElementKind::Is(*elt, EltKind::CircleKind)) {
        const auto skinAlpha = [weak](float a) {
            if (const auto e = weak.lock(); e && e->m_SkinBase) {
                e->m_SkinBase->SetColorA(a);
            }
        };
        // The tweens alternate between rising and falling: a count of 3 gives 0 to 1, 1 to 0, 0 to
        // 1. An odd count thus ends at 1, where the closing tween below begins.
        for (int i = 0; i < blinks; ++i) {
            m_ActS->AddAction(MakeTween(Equations::Linear, static_cast<float>(i % 2), static_cast<float>((i + 1) % 2),
                                        BlinkPeriod, skinAlpha));
        }
        const auto st = elt->GetState();
        if (st == Core::Elements::ElementBase::State::Starter ||
            st == Core::Elements::ElementBase::State::Constructed) {
            m_ActS->AddAction(MakeTween(Equations::Linear, 1.0f, 0.15f, BlinkPeriod, skinAlpha));
        }
    } else if (ElementKind::Is(*elt, EltKind::Area)) {
        const auto meshAlpha = [weak](float a) {
            if (const auto e = weak.lock(); e && e->m_SkinBase) {
                if (const auto mesh = e->m_SkinBase->GetMeshBehaviour()) {
                    mesh->SetColorAlpha(a);
                }
            }
        };
        for (int i = 0; i < blinks; ++i) {
            m_ActS->AddAction(MakeTween(Equations::Linear, static_cast<float>(i % 2), static_cast<float>((i + 1) % 2),
                                        BlinkPeriod, meshAlpha));
        }
        // Both ends of the closing tween are read now, before any blink has run, so it starts from
        // the mesh alpha of this moment; a missing skin or mesh gives 0.
        const auto mesh = elt->m_SkinBase ? elt->m_SkinBase->GetMeshBehaviour() : nullptr;
        const float meshStart = mesh ? mesh->GetColorAlpha() : 0.0f;
        const float skinStart = elt->m_SkinBase ? elt->m_SkinBase->GetColorA() : 0.0f;
        m_ActS->AddAction(MakeTween(Equations::Linear, meshStart, skinStart, BlinkPeriod, meshAlpha));
    }
    m_ActS->StartAction();
}

bool ActionHighLightElt::Update_LL()
{
    // The expiry test comes before the restart below, so an endless blink also ends with its
    // element.
    if (!m_DoAction || !m_ActS || element.expired()) {
        return false;
    }
    if (m_ActS->Update()) {
        return true;
    }
    if (m_Count == -1) {
        // Blinks on until stopped.
        StartAction();
        // The new serie gets its first update at the next step; this one only reports that the
        // action goes on.
        return true;
    }
    return false;
}

void ActionHighLightElt::EndAction()
{
    m_DoAction = false;
    if (m_ActS) {
        // Aborted before the reset below, so the resting values are written last.
        m_ActS->Abort();
    }
    if (const auto elt = element.lock()) {
        elt->SetSkinColor(Platform::Core::Color::white());
        if (elt->m_SkinBase) {
            // The alpha always ends at 0.25 here, whatever it was before the blink.
            elt->m_SkinBase->SetColorA(0.25f);
        }
    }
    ActionBase::EndAction();
}

void ActionHighLightElt::Stop()
{
    m_Count = 0;
    EndAction();
    // The timeline drops it at its next step.
    ToTheEnd();
}

} // namespace Mirabon::Zovudedu::Actions
