/*
 * Finds the two markers that share a group on the two lines and slides each one out and back with
 * a serie of two tweens, while a band mesh built between the lines' carriers plays its own effect.
 * StartAction builds it all as one parallel group, and Update_LL steps the group and ends the
 * action itself when the last member is over. The highlights are handed to the board's action
 * manager instead, so they run outside this group. From StartAction to EndAction the markers are
 * left out of colour picking, and the end asks for a new picking picture.
 */
#include "game/proofs/effects/markers/ActionMacaronAltInterne.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/drawing/HSV.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/PolyMeshUtil.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/effects/markers/ActionHighlightMacaron.h"
#include "game/proofs/effects/markers/ActionParallelMacaron.h"
#include "game/proofs/effects/EffectTweens.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Mirabon::Zovudedu::Actions {

using Core::Elements::ElementFunction;
using Core::Levels::LevelController;
using Equations = Utilities::InterpolationUtility::Equations;
using Platform::Core::Vector3;

namespace {

constexpr int kMeshLayer = 11;

// Null when there is no current board; callers test it before use.
Core::Elements::ElementGraphManager* Graph()
{
    auto* board = LevelController::instance;
    return board != nullptr ? board->elementGraphManager.get() : nullptr;
}

// The zone colour of an element's group: hue turned by 32 (back for a negative
// saturation), saturation (s + 100) x 3, at 0.8 luminance.
Platform::Core::Color ZoneColour(const Utilities::HSV& c)
{
    // For example, hue 100 and saturation 20 give hue 132 and saturation 360, while hue 100 and
    // saturation -50 give hue 68 and saturation 150.
    const Utilities::HSV effect(c.s < 0.0f ? c.h - 32.0f : c.h + 32.0f, (c.s + 100.0f) * 3.0f, 0.0f);
    return effect.ComputeRGB(0.8f);
}

// 100 units beyond the vertex, away from the marker; the vertex itself when the
// marker stands on it.
Platform::Core::Vector2 FarPoint(Platform::Core::Vector2 vertex, Platform::Core::Vector2 marker)
{
    // With the vertex at (500, 100) and the marker at (300, 100) the unit vector is (-1, 0), so
    // the far point is (600, 100).
    return vertex - ElementFunction::Normalize(marker - vertex) * 100.0f;
}

// The way out and the way back take 0.5 s each, so a slide lasts 1 s and finishes where it began.
// The tweens hold the marker weakly and do nothing once it is gone.
std::shared_ptr<ActionSerie> Slide(const std::shared_ptr<Core::Elements::ElementMacaron>& mac,
                                   Platform::Core::Vector2 from, Platform::Core::Vector2 to)
{
    const std::weak_ptr<Core::Elements::ElementMacaron> weak = mac;
    const auto move = [weak](Platform::Core::Vector2 p) {
        if (const auto m = weak.lock()) {
            m->SetPos(p);
        }
    };
    auto serie = std::make_shared<ActionSerie>();
    serie->AddAction(MakeTweenVec(Equations::CubicEaseInOut, from, to, 0.5f, move));
    serie->AddAction(MakeTweenVec(Equations::CubicEaseInOut, to, from, 0.5f, move));
    return serie;
}

} // namespace

// Builds the mesh, hangs it under the scene root and wraps it in the effect that will destroy it.
// Call it after m_Mac1 is set, because the band takes its colour from that marker. A null result
// means no band, and the dance is then the two slides alone.
std::shared_ptr<ActionParallelMacaron> ActionMacaronAltInterne::ComputeMeshPara()
{
    auto* graph = Graph();
    if (graph == nullptr || !m_Line1 || !m_Line2) {
        return nullptr;
    }
    // The second carrier is asked the opposite way: the same carrier either way.
    const auto c1 = graph->GetCargoLineFromPntDirection(m_Line1->m_P1, m_Line1->GetDirection(m_Line1->m_P1));
    const auto c2 = graph->GetCargoLineFromPntDirection(m_Line2->m_P1, m_Line2->GetDirection(m_Line2->m_P2));
    if (!c1 || !c2) {
        return nullptr;
    }
    const Vector2 e1 = c1->GetExtremPnt1();
    const Vector2 e2 = c1->GetExtremPnt2();
    const Vector2 f1 = c2->GetExtremPnt1();
    const Vector2 f2 = c2->GetExtremPnt2();
    // The outline goes round the band without crossing itself.
    const bool f1Nearer = Vector2::Distance(e1, f1) < Vector2::Distance(e1, f2);
    // The corners go along the first carrier's near end, across to the closer end of the second,
    // along it, and back across. With e1 (0, 100), e2 (1000, 100), f1 (1000, 300) and f2 (0, 300),
    // f2 is closer to e1, so the order is e1, f2, f1, e2; taking f1 first would make the sides
    // cross.
    m_LPnt = {e1, f1Nearer ? f1 : f2, f1Nearer ? f2 : f1, e2};
    std::vector<Vector3> corners;
    for (const Vector2 p : m_LPnt) {
        const Vector2 v = Utilities::GUIUtility::V2ToV3(p);
        corners.emplace_back(v.x, v.y, 0.0f);
    }
    // Matches the corner order: u runs from 0 to 1 along the band, and v goes from 0 on the first
    // carrier to 1 on the second. Reordering the corners means reordering these too.
    const std::vector<Vector2> uvs = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    m_MeshPara = Utilities::PolyMeshUtil::CreateMesh(corners, "MeshPara", uvs);
    if (!m_MeshPara) {
        return nullptr;
    }
    m_MeshPara->SetLayer(kMeshLayer);
    const auto shapes = Platform::Engine::World::Find("Shapes");
    if (!shapes) {
        return nullptr;
    }
    auto& root = shapes->transform();
    root.SetLocalScale({1.0f, 1.0f, 1.0f});
    m_MeshPara->transform().SetParent(&root, false);
    m_MeshPara->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    const float zoom = Utilities::GUIUtility::zoomFactor;
    // The scale is set on the root, so it applies to everything parented there and not just to the
    // band.
    root.SetLocalScale({zoom, zoom, 1.0f});
    if (const auto renderer = m_MeshPara->GetComponent<Platform::Render::MeshRenderer>()) {
        const auto shared = Platform::Render::Material::Find("Skin/Vorrel/Fx/MatParallel");
        // The band gets its own instance, so its colour and the sweep's parameters do not change
        // the shared material.
        auto material = shared ? shared->Instantiate() : nullptr;
        if (material) {
            if (m_Mac1) {
                material->SetColor("_Color", ZoneColour(m_Mac1->m_HSV));
            }
            renderer->SetMaterial(material);
        }
    }
    return std::make_shared<ActionParallelMacaron>(m_MeshPara);
}

void ActionMacaronAltInterne::StartAction()
{
    ActionBase::StartAction();
    m_Ended = false;
    // Stays false on the early returns below, so the first update reports the action as over.
    m_DoAction = false;
    auto* graph = Graph();
    if (graph == nullptr || !m_Line1 || !m_Line2) {
        return;
    }
    const auto pair = graph->elementMacaronManager->GetSameMacFromLines({m_Line1, m_Line2});
    if (pair.size() != 2) {
        return;
    }
    m_DoAction = true;
    m_Mac1 = pair[0];
    m_Mac2 = pair[1];
    if (auto* board = LevelController::instance; board != nullptr && board->actionManager) {
        for (const auto& mac : {m_Mac1, m_Mac2}) {
            auto highlight = std::make_shared<ActionHighlightMacaron>(mac);
            board->actionManager->Add(highlight);
            // In a shape context the highlight's bolt never ends by itself: the
            // context's end aborts it with the other contextual feedback.
            Core::Proofs::ComboDefinitionBank::contextActions.push_back(highlight);
        }
    }
    // The start points are read before any slide runs; they are both the origin of the way out and
    // the target of the way back.
    m_StartPos1 = m_Mac1->m_Pnt;
    m_EndPos1 = FarPoint(m_PntAngle1, m_StartPos1);
    m_StartPos2 = m_Mac2->m_Pnt;
    m_EndPos2 = FarPoint(m_PntAngle2, m_StartPos2);

    auto dance = std::make_shared<ActionParallel>();
    dance->AddAction(Slide(m_Mac1, m_StartPos1, m_EndPos1));
    dance->AddAction(Slide(m_Mac2, m_StartPos2, m_EndPos2));
    // The band's 2.9 s outlast the 1 s slides, so with a band the action, and the time the markers
    // go unpicked, lasts until the sweep is over.
    dance->AddAction(ComputeMeshPara());
    m_ActS = std::make_shared<ActionSerie>();
    m_ActS->AddAction(dance);
    m_ActS->StartAction();
    // Moving markers are not picked.
    m_Mac1->m_DrawCollision = false;
    m_Mac2->m_DrawCollision = false;
}

bool ActionMacaronAltInterne::Update_LL()
{
    if (!m_DoAction || !m_ActS) {
        return false;
    }
    m_DoAction = m_ActS->Update();
    if (!m_DoAction) {
        EndAction();
    }
    return m_DoAction;
}

void ActionMacaronAltInterne::EndAction()
{
    // Update_LL calls this when the group finishes and the owner may call it again; the flag keeps
    // the second call from asking for another picking picture.
    if (m_Ended) {
        return;
    }
    m_Ended = true;
    m_DoAction = false;
    // Without a pair nothing was switched off, so there is nothing to restore and no picture to
    // ask for.
    if (m_Mac1 && m_Mac2) {
        m_Mac1->m_DrawCollision = true;
        m_Mac2->m_DrawCollision = true;
        if (auto* graph = Graph(); graph != nullptr && graph->elementColorCollisionManager) {
            ++graph->elementColorCollisionManager->m_ComputeCollision;
        }
    }
    ActionBase::EndAction();
}

} // namespace Mirabon::Zovudedu::Actions
