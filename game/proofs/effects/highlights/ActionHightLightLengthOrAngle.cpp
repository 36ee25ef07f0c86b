/*
 * Drives the mesh's _DecalValue through two tweens in series, a very short rise to 1 and a fall
 * over m_Duration, and at the end writes the resting value once more from the element itself.
 */
#include "game/proofs/effects/highlights/ActionHightLightLengthOrAngle.h"

#include "game/elements/ElementBase.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/elements/skins/fx/SkinMeshEltBaseBehaviour.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/proofs/effects/EffectTweens.h"

#include "platform/render/Material.h"

namespace Mirabon::Zovudedu::Actions {

using Equations = Utilities::InterpolationUtility::Equations;

namespace {

// The mesh is looked up anew for each write; without an element, skin or mesh the result is null
// and the callers write nothing.
std::shared_ptr<Platform::Render::Material> MeshMaterial(const Core::Elements::ElementBase* e)
{
    const auto mesh = e != nullptr && e->m_SkinBase ? e->m_SkinBase->GetMeshBehaviour() : nullptr;
    return mesh ? mesh->GetMeshMaterial() : nullptr;
}

} // namespace

void ActionHightLightLengthOrAngle::StartAction()
{
    ActionBase::StartAction();
    m_DoAction = true;
    // m_HSV.v is divided by 100 to suit the material's value: 40 becomes 0.4, the start of the
    // rise and the target of the fall.
    m_StartValue = element ? element->m_HSV.v / 100.0f : 0.0f;
    m_EndValue = 1.0f;
    const std::weak_ptr<Core::Elements::ElementBase> weak = element;
    const auto decal = [weak](float v) {
        if (const auto material = MeshMaterial(weak.lock().get())) {
            material->SetFloat("_DecalValue", v);
        }
    };
    m_ActInte0 = MakeTween(Equations::Linear, m_StartValue, m_EndValue, 0.01f, decal);
    m_ActInte1 = MakeTween(Equations::Linear, m_EndValue, m_StartValue, m_Duration, decal);
    m_ActS = std::make_shared<ActionSerie>();
    m_ActS->AddAction(m_ActInte0);
    m_ActS->AddAction(m_ActInte1);
    m_ActS->StartAction();
}

bool ActionHightLightLengthOrAngle::Update_LL()
{
    if (!m_DoAction || !m_ActS) {
        return false;
    }
    m_DoAction = m_ActS->Update();
    return m_DoAction;
}

void ActionHightLightLengthOrAngle::EndAction()
{
    m_DoAction = false;
    // The value is read again here, so a change of m_HSV.v during the flash is what the mesh ends
    // up with.
    if (element) {
        if (const auto material = MeshMaterial(element.get())) {
            material->SetFloat("_DecalValue", element->m_HSV.v / 100.0f);
        }
    }
    ActionBase::EndAction();
}

void ActionHightLightLengthOrAngle::Abort()
{
    if (m_ActS) {
        m_ActS->Abort();
        m_ActS = nullptr;
    }
    ActionBase::Abort();
}

} // namespace Mirabon::Zovudedu::Actions
