/*
 * Keeps a list of elements highlighted for as long as the action lives. Init turns the list into
 * one series of highlight actions, and creates the circle mesh and sparkles along the way;
 * Update_LL steps that series and, when it runs out, builds and starts a new one from the same
 * list. A list that yields nothing to highlight aborts the action. EndAction fades or destroys the
 * scene objects and gives the sides of shapes their normal state back, once per object.
 */
#include "game/proofs/definitions/ActionContext.h"

#include "game/elements/ElementBase.h"
#include "game/elements/ElementKind.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboInputCircleSnake.h"
#include "game/proofs/definitions/ActionShapeBoing.h"
#include "game/proofs/effects/zones/ActionEyesCircle.h"
#include "game/proofs/effects/highlights/ActionHSVAlphaFadeOut.h"
#include "game/proofs/effects/highlights/ActionHighLightElt2.h"
#include "game/proofs/effects/drawing/ActionParticleAroundCircle.h"
#include "game/proofs/effects/drawing/ActionParticleOnLine.h"

#include "platform/core/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/screen/Screen.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Actions {

using Core::Elements::ElementKind;
using Core::Elements::EltKind;
using Platform::Core::Vector2;
using Platform::Engine::GameObject;
using Platform::Engine::ObjectTemplates;
using Utilities::GUIUtility;
using State = Core::Elements::ElementBase::State;

namespace {

// Effects added here are not part of m_ActS, so aborting the series does not reach them. The
// result is null without a level, and callers then skip the effect.
ActionManager* MainTimeline()
{
    auto* level = Core::Levels::LevelController::instance;
    return level != nullptr ? level->actionManager.get() : nullptr;
}

void ParentToShapes(GameObject& object)
{
    if (auto shapes = Platform::Engine::World::Find("Shapes")) {
        object.transform().SetParent(&shapes->transform(), true);
    }
}

} // namespace

// Runs for each new context, but a path that exists already is left alone. It has to come before
// Init, which may instantiate both templates.
void ActionContext::RegisterPrefabs()
{
    for (const char* path : {PrefabCirclePath, PrefabLinePath}) {
        if (ObjectTemplates::Exists(path)) {
            continue;
        }
        ObjectTemplates::Register(path, [](GameObject& go) {
            auto system = go.AddComponent<Platform::Render::ParticleSystem>();
            system->loop = true;
            system->emissionRate = 40.0f;
            system->startLifetime = 0.6f;
            system->startSize = 10.0f;
            system->startSpeed = 15.0f;
            system->startColor = Platform::Core::Color(1.0f, 1.0f, 0.85f, 1.0f);
            system->SetSharedMaterial(std::make_shared<Platform::Render::Material>("Particles/Additive"));
        });
    }
}

ActionContext::ActionContext(ElementList elements) : m_LElt(std::move(elements))
{
    RegisterPrefabs();
    Init();
}

// Called by the constructor and again by Update_LL for each new round. With nothing to highlight
// it aborts, so an action built from an empty list is already aborted and its first update returns
// false.
bool ActionContext::Init()
{
    m_ActS = std::make_shared<ActionSerie>();
    const auto step = DefineActionFromElt(m_LElt);
    if (!step) {
        m_DoAction = false;
        Abort();
        return false;
    }
    m_DoAction = true;
    m_ActS->AddAction(step);
    return true;
}

// Null entries are skipped, and kinds without a branch below add nothing. If the group stays empty
// the result is null, which Init takes as the end of the highlight.
std::shared_ptr<ActionBase> ActionContext::DefineActionFromElt(const ElementList& elements)
{
    auto group = std::make_shared<ActionParallel>();
    for (const auto& e : elements) {
        if (!e) {
            continue;
        }
        if (ElementKind::Is(*e, EltKind::Shape)) {
            const auto shape = std::static_pointer_cast<Core::Elements::ElementShapeBase>(e);
            auto pair = std::make_shared<ActionParallel>();
            pair->AddAction(std::make_shared<ActionShapeBoing>(shape));
            pair->AddAction(std::make_shared<ActionHighLightElt2>(shape, -1.0f));
            group->AddAction(pair);
            for (const auto& side : shape->GetListSegment()) {
                side->SetState(State::Contextible, true);
                if (side->m_SkinBase) {
                    side->m_SkinBase->SetWidth(ActionHighLightElt2::m_WidthContextible);
                }
                // Two shapes may share a side, and each new round visits the same sides again; the
                // search keeps each one listed once. Two triangles with one common side give five
                // entries, not six. EndAction resets exactly the sides in this list.
                if (std::find(m_LEltContextible.begin(), m_LEltContextible.end(), side) == m_LEltContextible.end()) {
                    m_LEltContextible.push_back(side);
                }
            }
            SetParticlesOnShapes(*shape);
        } else if (ElementKind::Is(*e, EltKind::CircleKind) || ElementKind::Is(*e, EltKind::LineBase) ||
                   ElementKind::Is(*e, EltKind::CargoLine)) {
            group->AddAction(std::make_shared<ActionHighLightElt2>(e, -1.0f));
            // One mesh is held at a time: the first plain circle gets it together with the
            // sparkles and the timeline effects. The mesh is kept between rounds, so a rebuild
            // does not add these again.
            if (e->IsExactly<Core::Elements::ElementCircle>() && !m_CircleMesh) {
                const auto circle = std::static_pointer_cast<Core::Elements::ElementCircle>(e);
                m_CircleMesh = Core::Proofs::ComboInputCircleSnake::CreateCircleMesh(
                    {circle->m_Center.x, circle->m_Center.y, 0.0f}, circle->m_Radius, circle->m_HSV);
                SetParticleOnCircle(*circle);
                if (auto* timeline = MainTimeline()) {
                    timeline->Add(std::make_shared<ActionEyesCircle>(circle));
                    timeline->Add(std::make_shared<ActionParticleAroundCircle>(*circle));
                }
            }
            // The particles run along a cargo line that is alone in the list. The size counts null
            // entries too.
            if (ElementKind::Is(*e, EltKind::CargoLine) && elements.size() == 1) {
                if (auto* timeline = MainTimeline()) {
                    timeline->Add(std::make_shared<ActionParticleOnLine>(
                        static_cast<const Core::Elements::ElementCargoLine&>(*e)));
                }
            }
        }
    }
    return group->GetNbAction() > 0 ? group : nullptr;
}

void ActionContext::SetParticleOnCircle(const Core::Elements::ElementCircle& circle)
{
    m_ParticleCircle = ObjectTemplates::Instantiate(PrefabCirclePath);
    if (!m_ParticleCircle) {
        return;
    }
    const float zoom = GUIUtility::zoomFactor;
    if (auto system = m_ParticleCircle->GetComponentInChildren<Platform::Render::ParticleSystem>(true)) {
        // Speed and size follow the zoom: at a zoom of 2, the template's 15 and 10 become 30 and
        // 20.
        system->startSpeed *= zoom;
        system->startSize *= zoom;
    }
    m_ParticleCircle->transform().SetPosition(GUIUtility::V2RealToV3Cam(circle.m_Center));
    const int width = Platform::Screen::Screen::width();
    const int height = Platform::Screen::Screen::height();
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    // The aspect term is 1 on a 4:3 screen, where a radius of 80 at zoom 1 gives a scale of 2; at
    // 16:9 the same circle gives about 2.67.
    const float scale = circle.m_Radius * zoom / 40.0f * (aspect * 0.75f);
    m_ParticleCircle->transform().SetLocalScale({scale, scale, scale});
    ParentToShapes(*m_ParticleCircle);
}

void ActionContext::SetParticlesOnShapes(const Core::Elements::ElementShapeBase& shape)
{
    // A rebuilt highlight replaces the sparkles of the previous one.
    for (const auto& sparkles : m_ParticleLine) {
        if (sparkles && !sparkles->IsDestroyed()) {
            Platform::Engine::World::Destroy(sparkles.get());
        }
    }
    m_ParticleLine.clear();
    // A shape without corner points counts as having none. The old sparkles are already gone by
    // then, so such a shape is left without any.
    const auto corners = shape.GetPntShape().value_or(std::vector<Vector2>{});
    if (corners.size() < 2) {
        return;
    }
    const float zoom = GUIUtility::zoomFactor;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 a = corners[i];
        // The modulo closes the outline: three corners give the sides 0-1, 1-2 and 2-0.
        const Vector2 b = corners[(i + 1) % corners.size()];
        auto sparkles = ObjectTemplates::Instantiate(PrefabLinePath);
        if (!sparkles) {
            continue;
        }
        m_ParticleLine.push_back(sparkles);
        sparkles->transform().SetPosition(GUIUtility::V2RealToV3Cam((a + b) * 0.5f));
        const float scale = Vector2::Distance(a, b) * zoom / 40.0f;
        sparkles->transform().SetLocalScale({scale, scale, scale});
        // The x difference is taken the opposite way to the y difference, which mirrors the slope.
        // From (0,0) to (10,10) the turn is 135 degrees, the same tilt as -45.
        const float turn = std::atan2(b.y - a.y, a.x - b.x) * 180.0f / 3.14159265f;
        sparkles->transform().SetLocalRotation(Platform::Core::Quaternion::Euler(0.0f, 0.0f, turn));
        ParentToShapes(*sparkles);
    }
}

void ActionContext::StartAction()
{
    ActionBase::StartAction();
    if (m_DoAction && m_ActS) {
        m_ActS->StartAction();
    }
}

bool ActionContext::Update_LL()
{
    if (m_Aborted) {
        return false;
    }
    // A finished series is not the end of the highlight: Init replaces it and StartAction starts
    // the new one. The action stops by itself when Init finds nothing to show, and Init has then
    // already aborted it.
    m_DoAction = m_ActS && m_ActS->Update_LL();
    if (m_DoAction) {
        return true;
    }
    if (Init()) {
        StartAction();
        return true;
    }
    return false;
}

// The circle mesh is handed to a fade-out on the timeline, or just released when there is none.
// Sparkles may have been destroyed already, so each is checked first. The members end up empty,
// which makes a second call harmless.
void ActionContext::ClearSceneObjects()
{
    if (m_CircleMesh) {
        if (auto* timeline = MainTimeline()) {
            timeline->Add(std::make_shared<ActionHSVAlphaFadeOut>(m_CircleMesh));
        }
        m_CircleMesh.reset();
    }
    if (m_ParticleCircle && !m_ParticleCircle->IsDestroyed()) {
        Platform::Engine::World::Destroy(m_ParticleCircle.get());
    }
    m_ParticleCircle.reset();
    for (const auto& sparkles : m_ParticleLine) {
        if (sparkles && !sparkles->IsDestroyed()) {
            Platform::Engine::World::Destroy(sparkles.get());
        }
    }
    m_ParticleLine.clear();
}

void ActionContext::EndAction()
{
    if (m_EndDone) {
        return;
    }
    m_EndDone = true;
    ClearSceneObjects();
    // The zoom is floored at 1, so the width never exceeds 10: a zoom of 0.5 gives 10 and a zoom
    // of 2 gives 5.
    const float width = 10.0f / std::max(GUIUtility::zoomFactor, 1.0f);
    for (const auto& side : m_LEltContextible) {
        side->SetState(State::Constructed, true);
        if (side->m_SkinBase) {
            side->m_SkinBase->SetWidth(width);
            side->m_SkinBase->SetColorA(0.25f);
        }
    }
    m_LEltContextible.clear();
}

void ActionContext::Abort()
{
    if (m_Aborted) {
        return;
    }
    // The flag is set before anything else is aborted, so a call that comes back here returns at
    // once. The series is moved to a local for the same reason: the member is already null while
    // it aborts.
    m_Aborted = true;
    m_DoAction = false;
    if (m_ActS) {
        const auto serie = std::move(m_ActS);
        m_ActS.reset();
        serie->Abort();
    }
    // Through EndAction: the sides this highlight made selectable do not stay so.
    ActionBase::Abort();
}

} // namespace Mirabon::Zovudedu::Actions
