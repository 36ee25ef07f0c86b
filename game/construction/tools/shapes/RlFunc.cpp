/*
 * Adds a shape's missing corner angles to the graph and animates each one that the graph accepts.
 * The corner loop works on unit side directions from NextSide and PreviousSide, and
 * PlayAngleFlight bundles the flight, its beam and the action that ties them together. Insertion
 * comes before animation, so a refused angle leaves no flight behind. The graph changes at once,
 * while the bundles play later on the level's action manager.
 */
#include "game/construction/tools/shapes/RlFunc.h"

#include "game/construction/tools/angles/RlCreateAngle.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngle60.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/angles/ElementAngleRight.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/elements/shapes/ElementShapeTriRect.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/definitions/ActCbPropagateAngle.h"
#include "game/proofs/effects/lightning/ActionThunder.h"

#include <vector>

namespace Mirabon::Zovudedu::Core::Rules {

using Elements::ElementAngleBase;
using Elements::ElementBase;
using Elements::ElementFunction;
using EltState = ElementBase::State;

RlFunc::Vector2 RlFunc::NextSide(const Elements::ElementShapeBase& shape, std::size_t i)
{
    const auto& p = shape.m_LPnt;
    const std::size_t next = i + 1 == p.size() ? 0 : i + 1;
    return ElementFunction::Normalize(p[next] - p[i]);
}

RlFunc::Vector2 RlFunc::PreviousSide(const Elements::ElementShapeBase& shape, std::size_t i)
{
    const auto& p = shape.m_LPnt;
    // Adding the size before subtracting keeps the unsigned index from wrapping below zero: corner
    // 0 of 4 gives (0 + 4 - 1) % 4 = 3.
    const std::size_t prev = (i + p.size() - 1) % p.size();
    return ElementFunction::Normalize(p[prev] - p[i]);
}

std::shared_ptr<Actions::ActionParallel> RlFunc::PlayAngleFlight(const Elements::ElementShapeBase& shape,
                                                                 const AnglePtr& start, const AnglePtr& destination,
                                                                 bool scaleMinusOne, bool snapGlowOff)
{
    auto flight = std::make_shared<Actions::ActCbPropagateAngle>(start, destination, scaleMinusOne);
    const Vector2 face = shape.m_RctFace.center();
    // Both ends start at the face centre, so the beam has no length until the delegate below moves
    // m_Pnt2.
    auto beam = std::make_shared<Actions::ActionThunder>(face, face, 0.7f);
    beam->SetFadeOut(true, 0.5f);
    if (snapGlowOff) {
        beam->SetSnapAlpha(0.0f);
    }
    // The beam's far end follows the flying angle while the beam runs.
    auto follow = std::make_shared<Actions::ActionDelegate>();
    // The lambda holds raw pointers and keeps neither object alive; flight and beam must last as
    // long as follow, which is why all three go into one bundle.
    Actions::ActCbPropagateAngle* rawFlight = flight.get();
    Actions::ActionThunder* rawBeam = beam.get();
    follow->DoActionEvent.Add([rawFlight, rawBeam] {
        rawBeam->m_Pnt2 = rawFlight->GetMovingAnglePos();
        return rawBeam->m_DoAction;
    });
    auto bundle = std::make_shared<Actions::ActionParallel>();
    bundle->AddAction(flight);
    bundle->AddAction(beam);
    bundle->AddAction(follow);
    auto* level = Levels::LevelController::instance;
    // Without a level or its action manager the bundle is still returned, but it is not queued
    // here.
    if (level != nullptr && level->actionManager) {
        level->actionManager->Add(bundle);
    }
    return bundle;
}

void RlFunc::PlayShapePowerSound()
{
    Audio::AudioManager::PlayClip2D(SoundShapePower, 1.0f, false);
}

void RlFunc::CreateActionAngleOnShape(const std::shared_ptr<Elements::ElementShapeBase>& shape, Graph& graph)
{
    if (!shape || shape->m_LPnt.size() < 3) {
        return;
    }
    const auto& p = shape->m_LPnt;
    const std::size_t n = p.size();
    // Read before the loop inserts anything, so the size test further down counts the corners
    // known beforehand.
    const auto known = shape->GetListAngle();
    if (!known.empty()) {
        std::vector<AnglePtr> inserted;
        for (std::size_t i = 0; i < n; ++i) {
            // A null result means the graph took no new angle, as for a corner that already has
            // one, so known corners need no separate check.
            if (auto angle = RlCreateAngle::AddAngleToGraphMgr(graph, p[i], NextSide(*shape, i),
                                                               PreviousSide(*shape, i), EltState::Contextible)) {
                inserted.push_back(std::move(angle));
            }
        }
        if (inserted.empty()) {
            return;
        }
        for (const auto& angle : inserted) {
            PlayAngleFlight(*shape, known.front(), angle, true);
        }
        if (known.size() < n) {
            PlayShapePowerSound();
        }
        return;
    }
    // No corner known: only a board that already shows angles gets them.
    if (graph.GetNbAngle() < 1) {
        return;
    }
    // Interior angle of a regular polygon in whole degrees: 3 corners give (540 - 360) / 3 = 60, 4
    // give 90 and 5 give 108. The division truncates, so 7 corners give 128.
    const int model = (180 * static_cast<int>(n) - 360) / static_cast<int>(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 d1 = NextSide(*shape, i);
        const Vector2 d2 = PreviousSide(*shape, i);
        AnglePtr hidden;
        if (model == 90) {
            hidden = ElementBase::Make<Elements::ElementAngleRight>(shape->m_Middle, d1, d2, EltState::Contextible);
        } else if (model == 60) {
            hidden = ElementBase::Make<Elements::ElementAngle60>(shape->m_Middle, d1, d2, EltState::Contextible);
        } else {
            hidden = ElementBase::Make<ElementAngleBase>(shape->m_Middle, d1, d2, EltState::Contextible);
        }
        // The model is only the flight's starting point: it stays undrawn and is not added to the
        // graph.
        hidden->m_DrawElt = false;
        if (auto angle = RlCreateAngle::AddAngleToGraphMgr(graph, p[i], d1, d2, EltState::Contextible)) {
            PlayAngleFlight(*shape, hidden, angle, false);
        }
    }
}

// Unlike the general polygon case, this needs no angle elsewhere on the board: the hidden
// right-angle model is made whenever the triangle shows no 90 yet.
void RlFunc::CreateActionAngleOnTriRect(const std::shared_ptr<Elements::ElementShapeTriRect>& shape, Graph& graph)
{
    if (!shape) {
        return;
    }
    for (const auto& angle : shape->GetListAngle()) {
        if (angle->m_AngleValue == 90.0f) {
            return;
        }
    }
    const Vector2 v = shape->GetPntRect();
    const Vector2 s1 = shape->GetRctSeg1();
    const Vector2 s2 = shape->GetRctSeg2();
    auto hidden = ElementBase::Make<Elements::ElementAngleRight>(shape->m_Middle, s1, s2, EltState::Contextible);
    hidden->m_DrawElt = false;
    if (auto angle = RlCreateAngle::AddAngleToGraphMgr(graph, v, s1, s2, EltState::Contextible)) {
        PlayAngleFlight(*shape, hidden, angle, false);
    }
}

} // namespace Mirabon::Zovudedu::Core::Rules
