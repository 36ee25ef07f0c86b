/*
 * Completes the symmetric half of an isosceles triangle from the half already known. ExecuteRule
 * runs ComputeAngle, which compares the two base corners, then ComputeLength, which compares the
 * two legs; each returns quietly when there is nothing to copy from. Both change the graph first
 * and queue the animation afterwards on the level's action manager. The rule still reports success
 * and plays its sound when neither step had anything to add.
 */
#include "game/construction/tools/shapes/RlIsoToLengthAngle.h"

#include "game/construction/tools/angles/RlCreateAngle.h"
#include "game/construction/tools/shapes/RlFunc.h"
#include "game/construction/tools/shapes/ShapePicking.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/utilities/EqualityUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/definitions/ActCbSweepLength.h"

namespace Mirabon::Zovudedu::Core::Rules {

using Elements::ElementBase;
using Elements::ElementShapeTriIso;
using EltState = ElementBase::State;

RlIsoToLengthAngle::RlIsoToLengthAngle() : RlBase("Iso To Length")
{
    m_Inst = this;
}

RlIsoToLengthAngle::~RlIsoToLengthAngle()
{
    // Leaves the pointer alone when a newer instance has already replaced this one.
    if (m_Inst == this) {
        m_Inst = nullptr;
    }
}

void RlIsoToLengthAngle::UpdateMouse()
{
    RlBase::UpdateMouse();
    if (m_State != State::Started) {
        return;
    }
    const auto triangle = ShapePicking::PickedShape("ElementShapeTriIso");
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (!triangle || graph == nullptr) {
        return;
    }
    SetState(State::JustFinished, triangle);
    ExecuteRule(*graph, m_LEltClicked);
}

bool RlIsoToLengthAngle::ExecuteRule(Graph& graph, const ElementList& elements)
{
    if (elements.size() != 1 || !elements[0] || !elements[0]->IsExactly<ElementShapeTriIso>()) {
        return false;
    }
    const auto triangle = std::static_pointer_cast<ElementShapeTriIso>(elements[0]);
    ComputeAngle(graph, triangle);
    ComputeLength(graph, triangle);
    RlFunc::PlayShapePowerSound();
    return true;
}

void RlIsoToLengthAngle::ComputeAngle(Graph& graph, const TrianglePtr& triangle)
{
    if (!triangle || triangle->m_LPnt.size() != 3) {
        return;
    }
    const auto& p = triangle->m_LPnt;
    const Vector2 apex = triangle->GetIsoPoint();
    // Known angles are looked up on the level's graph when there is one, while the new angle goes
    // into the graph passed in. UpdateMouse passes the level's graph, so there both are the same.
    auto* levelGraph = Levels::LevelController::GetGraphMgr();
    const Graph& lookup = levelGraph != nullptr ? *levelGraph : graph;
    std::shared_ptr<Elements::ElementAngleBase> model;
    int missing = -1;
    for (int i = 0; i < 3; ++i) {
        // Skips the apex: a squared distance under 1e-10 means within 1e-5 units of it, which
        // leaves the two base corners.
        if ((p[static_cast<std::size_t>(i)] - apex).sqrMagnitude() < 1e-10f) {
            continue;
        }
        // Neighbours in corner order: for i = 0 these are corners 2 and 1.
        const Vector2 before = p[static_cast<std::size_t>((i + 2) % 3)];
        const Vector2 after = p[static_cast<std::size_t>((i + 1) % 3)];
        if (auto angle = lookup.GetAngle(p[static_cast<std::size_t>(i)], before, after)) {
            model = std::move(angle);
        } else {
            missing = i;
        }
    }
    // With both base angles known, missing stays -1; with neither known, model stays empty. Only
    // the one-known case goes on.
    if (missing < 0 || !model) {
        return;
    }
    const auto at = static_cast<std::size_t>(missing);
    if (auto angle = RlCreateAngle::AddAngleToGraphMgr(graph, p[at], RlFunc::NextSide(*triangle, at),
                                                       RlFunc::PreviousSide(*triangle, at), EltState::Contextible)) {
        // The final false leaves the beam's snap alpha as it was, where the flights in RlFunc set
        // it to zero.
        RlFunc::PlayAngleFlight(*triangle, model, angle, true, false);
    }
}

// Puts one entry into exactly one of the two lists: a length already on the board goes to found,
// otherwise a new one goes to created, not yet in any graph.
void RlIsoToLengthAngle::FindOneLength(Vector2 p0, Vector2 p1, LengthList& found, LengthList& created)
{
    const auto* graph = Levels::LevelController::GetGraphMgr();
    if (graph != nullptr && graph->elementLengthManager) {
        if (auto length = graph->elementLengthManager->FindSegmentLength(p0, p1)) {
            found.push_back(std::move(length));
            return;
        }
    }
    created.push_back(ElementBase::Make<Elements::ElementLength>(p0, p1, EltState::Contextible, false));
}

void RlIsoToLengthAngle::FindAndCreateSnakesNotOnIsoPoint(const ElementShapeTriIso& triangle, LengthList& found,
                                                          LengthList& created)
{
    const auto& p = triangle.m_LPnt;
    if (p.size() != 3) {
        return;
    }
    const Vector2 apex = triangle.GetIsoPoint();
    const auto isApex = [apex](Vector2 q) { return Utilities::EqualityUtility::AreSamePoint(q, apex, 0.001f); };
    // The legs are the sides that hold the apex.
    if (!isApex(p[2])) {
        FindOneLength(p[0], p[1], found, created);
    }
    if (!isApex(p[0])) {
        FindOneLength(p[1], p[2], found, created);
    }
    if (!isApex(p[1])) {
        FindOneLength(p[2], p[0], found, created);
    }
}

void RlIsoToLengthAngle::ComputeLength(Graph& graph, const TrianglePtr& triangle)
{
    if (!triangle) {
        return;
    }
    LengthList found;
    LengthList created;
    FindAndCreateSnakesNotOnIsoPoint(*triangle, found, created);
    if (found.empty()) {
        return;
    }
    // The first length found sets the group for both legs, so a second known leg with another
    // group is recoloured to match it.
    const int group = found.front()->m_GroupID;
    if (created.size() == 1) {
        // Hidden until the sweep reaches it.
        created.front()->m_DrawElt = false;
        graph.AddElt(created.front(), 0, {}, true, true);
    }
    Elements::ElementLength::ColorSnakes(found, group);
    Elements::ElementLength::ColorSnakes(created, group);
    // Both legs already carried a length: they now share a group and there is nothing to sweep.
    if (created.empty()) {
        return;
    }
    using Elements::ElementLengthManager;
    auto beams = std::make_shared<Actions::ActionParallel>();
    beams->AddAction(ElementLengthManager::GetThunderEffect(*triangle, found.front()));
    beams->AddAction(ElementLengthManager::GetThunderEffect(*triangle, created.front()));
    auto sweep = std::make_shared<Actions::ActionSerie>();
    sweep->AddAction(std::make_shared<Actions::ActCbSweepLength>(found.front(), created.front()));
    auto settle = std::make_shared<Actions::ActionDelegate>();
    const auto first = found.front();
    Actions::ActionParallel* rawBeams = beams.get();
    // Runs once the sweep before it in the series is over. The known length is captured by shared
    // pointer, but the beams by raw pointer, so they rely on the outer parallel action holding
    // them beside the sweep.
    settle->StartActionEvent.Add([first, rawBeams] {
        first->SetState(EltState::Starter, true);
        rawBeams->Abort();
    });
    // The work is done at the start event, so returning false lets the delegate finish on its
    // first step.
    settle->DoActionEvent.Add([] { return false; });
    sweep->AddAction(settle);
    auto all = std::make_shared<Actions::ActionParallel>();
    all->AddAction(beams);
    all->AddAction(sweep);
    auto* level = Levels::LevelController::instance;
    if (level != nullptr && level->actionManager) {
        level->actionManager->Add(all);
    }
}

} // namespace Mirabon::Zovudedu::Core::Rules
