/*
 * Lights the band between two parallel lines that carry direction markers of the same colour.
 * AreParallel checks the last two markers and stores the band's corners in m_LPnt, and ApplyEffect
 * turns those corners into a tinted mesh under the "Shapes" object and hands it to a timeline
 * action. ApplyEffect does not repeat the test, so it depends on a successful one having run just
 * before.
 */
#include "game/proofs/definitions/ComboDefinitionParallelFromMacaron.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/PolyMeshUtil.h"
#include "game/proofs/definitions/MarkerProof.h"
#include "game/proofs/effects/markers/ActionParallelMacaron.h"

#include "platform/core/Vector3.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Mirabon::Zovudedu::Core::Proofs {

using namespace MarkerProof;
using Platform::Core::Vector3;

namespace {

// The render layer of the element meshes.
constexpr int kMeshLayer = 11;

} // namespace

ComboDefinitionBase::CbState ComboDefinitionParallelFromMacaron::TestInput(Nodes& nodes)
{
    m_LPnt.clear();
    return AreParallel(nodes) ? CbState::Finished : CbState::NotValid;
}

bool ComboDefinitionParallelFromMacaron::AreParallel(const Nodes& nodes)
{
    // Clearing first means that a failed test leaves no corners, and ApplyEffect then does
    // nothing.
    m_LPnt.clear();
    const auto markers = LastMarkers(nodes, 2);
    if (markers.size() != 2 || !LengthProof::SameColor(markers[0], markers[1])) {
        return false;
    }
    const auto last = Carrier(*markers[0]);
    const auto other = Carrier(*markers[1]);
    // The support lines are dereferenced in the last condition, so both carriers and both supports
    // must be checked before it.
    if (!last || !other || !last->m_LineSupport || !other->m_LineSupport ||
        !Elements::ElementFunction::AreLinesParallel(*last->m_LineSupport, *other->m_LineSupport)) {
        return false;
    }
    const Vector2 e1 = last->GetExtremPnt1();
    const Vector2 e2 = last->GetExtremPnt2();
    const Vector2 f1 = other->GetExtremPnt1();
    const Vector2 f2 = other->GetExtremPnt2();
    // Round the band without crossing.
    const bool f1Nearer = Vector2::Distance(e1, f1) < Vector2::Distance(e1, f2);
    // The second corner is the end of the other line nearer to e1. With e1 (0,0), e2 (4,0), f1
    // (4,2) and f2 (0,2), f1 is about 4.47 away and f2 is 2, so the order is e1, f2, f1, e2.
    // Taking f1 first would make the outline cross itself.
    m_LPnt = {e1, f1Nearer ? f1 : f2, f1Nearer ? f2 : f1, e2};
    return true;
}

void ComboDefinitionParallelFromMacaron::ApplyEffect(Nodes& nodes)
{
    const auto markers = LastMarkers(nodes, 2);
    // The marker check protects markers[0], which gives the tint further down.
    if (m_LPnt.size() != 4 || markers.empty()) {
        return;
    }
    std::vector<Vector3> corners;
    for (const Vector2 p : m_LPnt) {
        const Vector2 v = Utilities::GUIUtility::V2ToV3(p);
        corners.emplace_back(v.x, v.y, 0.0f);
    }
    // One texture corner for each entry of m_LPnt, in the same order: u runs along the last
    // marker's line and v goes from that line across to the other.
    const std::vector<Vector2> uvs = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    const auto mesh = Utilities::PolyMeshUtil::CreateMesh(corners, "MeshPara", uvs);
    if (!mesh) {
        return;
    }
    mesh->SetLayer(kMeshLayer);
    const auto shapes = Platform::Engine::World::Find("Shapes");
    if (!shapes) {
        // Without the mesh root nothing would animate or ever remove the band.
        Platform::Engine::World::DestroyImmediate(mesh.get());
        return;
    }
    auto& root = shapes->transform();
    // The root is put back to unit scale while the mesh is attached and placed, and receives the
    // zoom afterwards. The zoom belongs to the shared root, not to the mesh.
    root.SetLocalScale({1.0f, 1.0f, 1.0f});
    mesh->transform().SetParent(&root, false);
    mesh->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    const float zoom = Utilities::GUIUtility::zoomFactor;
    root.SetLocalScale({zoom, zoom, 1.0f});
    if (const auto renderer = mesh->GetComponent<Platform::Render::MeshRenderer>()) {
        const auto shared = Platform::Render::Material::Find("Skin/Vorrel/Fx/MatParallel");
        // The tint is set on an instance, so the material found by name keeps its own colour. If
        // the material is missing, the band still goes to the timeline, just without the tint.
        if (auto material = shared ? shared->Instantiate() : nullptr) {
            material->SetColor("_Color", Tint(*markers[0], 0.8f));
            renderer->SetMaterial(material);
        }
    }
    AngleProof::ToMainTimeline(std::make_shared<Actions::ActionParallelMacaron>(mesh));
}

} // namespace Mirabon::Zovudedu::Core::Proofs
