/*
 * Shows a tinted triangle whose material threshold is animated by a series of two tweens.
 * StartAction builds the mesh, hangs it under the shared root, gives it its own material and
 * starts the series, which Update_LL then steps. The end of the series does not end the action:
 * the zone stays up at its last threshold until Abort clears m_DoAction, and EndAction removes the
 * mesh.
 */
#include "game/proofs/effects/zones/ActionAngleZoneShape.h"

#include "game/foundation/actions/ActionInterpolate.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/drawing/GameShaders.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/PolyMeshUtil.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Vector2;
using Platform::Core::Vector3;
using Utilities::GUIUtility;
using Equations = ActionInterpolate::Equations;

namespace {

// Meshes of elements and effects.
constexpr int kMeshLayer = 11;

} // namespace

ActionAngleZoneShape::ActionAngleZoneShape(Vector2 _center, Vector2 _pnt1, Vector2 _pnt2, Utilities::HSV _hsv,
                                           float _duration)
    : m_Duration(_duration), m_HSV(_hsv), m_Pnt1(_pnt1), m_Pnt2(_pnt2), m_PntCenter(_center)
{
}

Platform::Core::Color ActionAngleZoneShape::ZoneColor(Utilities::HSV hsv)
{
    // The hue moves 32 away from the given one, downwards for a negative saturation and upwards
    // otherwise. A hue of 100 with saturation -20 becomes hue 68 with saturation 80 * 3 = 240.
    const float hue = hsv.s < 0.0f ? hsv.h - 32.0f : hsv.h + 32.0f;
    return Utilities::HSV(hue, (hsv.s + 100.0f) * 3.0f, 0.0f).ComputeRGB(0.8f);
}

void ActionAngleZoneShape::StartAction()
{
    ActionBase::StartAction();
    const auto v3 = [](Vector2 p) {
        const Vector2 q = GUIUtility::V2ToV3(p);
        return Vector3(q.x, q.y, 0.0f);
    };
    m_GoZone = Utilities::PolyMeshUtil::CreateMesh({v3(m_PntCenter), v3(m_Pnt1), v3(m_Pnt2)}, MeshName,
                                                   std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}});
    if (m_GoZone) {
        m_GoZone->SetLayer(kMeshLayer);
    }
    const auto shapes = Platform::Engine::World::Find("Shapes");
    // Without a mesh or a root the next step reports the end. A mesh already made stays in
    // m_GoZone for EndAction to destroy.
    if (!m_GoZone || !shapes) {
        m_DoAction = false;
        return;
    }
    // The mesh is built at zoom 1: attach it under an unscaled root, then give
    // the root the board zoom back.
    Platform::Engine::Transform& root = shapes->transform();
    root.SetLocalScale(Vector3::one());
    m_GoZone->transform().SetParent(&root, false);
    m_GoZone->transform().SetLocalPosition({0.0f, 0.0f, 25.0f});
    root.SetLocalScale({GUIUtility::zoomFactor, GUIUtility::zoomFactor, 1.0f});
    // The zone may be the board's first user of the game's shaders.
    Utilities::GameShaders::RegisterAll();
    if (const auto shared = Platform::Render::Material::Find(MaterialPath)) {
        // A copy per zone, since tint and threshold would otherwise change each user of the shared
        // material.
        m_Material = shared->Instantiate();
        m_Material->SetColor("_Color", ZoneColor(m_HSV));
        m_Material->SetFloat("_Treshold", 0.0f);
        if (auto renderer = m_GoZone->GetComponent<Platform::Render::MeshRenderer>()) {
            renderer->SetMaterial(m_Material);
        }
    }
    const auto material = m_Material;
    // With the default duration of 1 s the opening takes a third of a second and the settling two
    // thirds.
    m_ActInte1 = std::make_shared<ActionInterpolate>(Equations::Linear, 0.0f, 1.0f, m_Duration / 3.0f);
    m_ActInte2 = std::make_shared<ActionInterpolate>(Equations::Linear, 1.0f, 0.4f, m_Duration * 2.0f / 3.0f);
    for (const auto& tween : {m_ActInte1, m_ActInte2}) {
        ActionInterpolate* raw = tween.get();
        // The tween owns this callback, so it is captured as a plain pointer; a shared one would
        // keep the tween alive for good. The material is shared and may be null, in which case the
        // tween runs without effect.
        tween->updateValueCallback.Add([raw, material] {
            if (material) {
                material->SetFloat("_Treshold", raw->GetValue());
            }
        });
    }
    m_ActS = std::make_shared<ActionSerie>();
    m_ActS->AddAction(m_ActInte1);
    m_ActS->AddAction(m_ActInte2);
    m_ActS->StartAction();
    m_ActionSerieUp = true;
    m_DoAction = true;
}

bool ActionAngleZoneShape::Update_LL()
{
    if (!m_DoAction) {
        return false;
    }
    // The flag keeps a finished series from being stepped again.
    if (m_ActionSerieUp && m_ActS && !m_ActS->Update()) {
        m_ActionSerieUp = false;
    }
    return true;
}

void ActionAngleZoneShape::EndAction()
{
    DestroyZone();
}

void ActionAngleZoneShape::Abort()
{
    if (m_ActS) {
        m_ActS->Abort();
    }
    m_ActionSerieUp = false;
    m_DoAction = false;
    ActionBase::Abort();
}

void ActionAngleZoneShape::DestroyZone()
{
    if (m_GoZone) {
        // The world may have destroyed the object already. Dropping the pointer afterwards makes a
        // second call harmless.
        if (!m_GoZone->IsDestroyed()) {
            Platform::Engine::World::Destroy(m_GoZone.get());
        }
        m_GoZone.reset();
    }
}

} // namespace Mirabon::Zovudedu::Actions
