/*
 * Keeps the board's lengths in insertion order and builds the effect that completes a shape's
 * border with them. Searches go by end points and return the first match, and removal goes through
 * the same search. CreateLengthOnShape lets the graph find and create the border's lengths,
 * inserts and colours them, and has TriLLength order them into a chain. Each link then gets a beam
 * from GetThunderEffect, each neighbouring pair gets a sweep, and the whole group goes to the
 * level's action manager, which plays it after the call has returned.
 */
#include "game/elements/ElementLengthManager.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/effects/lightning/ActionThunder.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/definitions/ActCbSweepLength.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"

#include <cmath>

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Elements {

bool ElementLengthManager::AddElement(const std::shared_ptr<ElementLength>& length, bool)
{
    if (!length || std::find(m_LEltLength.begin(), m_LEltLength.end(), length) != m_LEltLength.end()) {
        return false;
    }
    m_LEltLength.push_back(length);
    // Refreshed after the push, so that the filter is rebuilt with the new length already in the
    // list. Without a combo manager the length is still added.
    if (auto* combo = Proofs::ComboManager::instance; combo != nullptr && combo->contextManager) {
        combo->contextManager->RefreshFiltre();
    }
    return true;
}

std::shared_ptr<ElementLength> ElementLengthManager::FindSegmentLength(Vector2 P1, Vector2 P2) const
{
    for (const auto& length : m_LEltLength) {
        if (ElementFunction::AreTwoVectorAtSamePlace(length->m_P1, length->m_P2, P1, P2)) {
            return length;
        }
    }
    return nullptr;
}

std::shared_ptr<ElementLength> ElementLengthManager::FindSegmentLength(const ElementLineSegment& segment) const
{
    return FindSegmentLength(segment.m_P1, segment.m_P2);
}

bool ElementLengthManager::RemoveElement(const ElementLength& length)
{
    const auto found = FindSegmentLength(length.m_P1, length.m_P2);
    if (!found) {
        return false;
    }
    // The search took its result from this same list, so std::find cannot miss and erase gets a
    // valid position.
    m_LEltLength.erase(std::find(m_LEltLength.begin(), m_LEltLength.end(), found));
    return true;
}

std::vector<std::shared_ptr<ElementBase>>
ElementLengthManager::GetLEltFromPos(Vector2 pos, float distance, AcceptSnap mode,
                                     const std::vector<std::string>& names) const
{
    std::vector<std::shared_ptr<ElementBase>> found;
    if (!names.empty() && std::find(names.begin(), names.end(), "ElementLength") == names.end()) {
        return found;
    }
    for (const auto& length : m_LEltLength) {
        // Only NoTarget filters: OnlyTarget keeps every length, as All does.
        if (mode == AcceptSnap::NoTarget && length->IsTarget()) {
            continue;
        }
        // Strictly closer: with a distance of 0 even a length right under the position is not
        // found.
        if (Vector2::Distance(length->Snap(pos), pos) < distance) {
            found.push_back(length);
        }
    }
    return found;
}

void ElementLengthManager::Draw()
{
    for (const auto& length : m_LEltLength) {
        length->Draw();
    }
}

std::vector<std::shared_ptr<ElementLength>>
ElementLengthManager::TriLLength(std::vector<std::shared_ptr<ElementLength>>& list)
{
    std::vector<std::shared_ptr<ElementLength>> chain;
    if (list.empty()) {
        return chain;
    }
    // Taken before the list shrinks. A pass adds at most one link, and one that finds none changes
    // nothing, so this bound is what ends the loop when the remaining lengths cannot be reached:
    // three lengths give at most nine passes.
    const std::size_t passes = 3 * list.size();
    auto current = list.front();
    list.erase(list.begin());
    chain.push_back(current);
    auto near = [](Vector2 a, Vector2 b) { return Vector2::Distance(a, b) < 1.0f; };
    for (std::size_t pass = 0; pass < passes && !list.empty(); ++pass) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            const auto& l = *it;
            // Only the last link is compared, so the chain grows from its end and never branches.
            // Ends less than 1 apart count as shared.
            if (near(l->m_P1, current->m_P1) || near(l->m_P1, current->m_P2) || near(l->m_P2, current->m_P2)) {
                // l refers into the list: it is copied to both places before the erase, and the
                // break leaves before the invalid iterator is used again.
                current = l;
                chain.push_back(l);
                list.erase(it);
                break;
            }
        }
    }
    if (list.size() == 1) {
        chain.push_back(list.front());
        list.clear();
    }
    return chain;
}

std::shared_ptr<Actions::ActionParallel>
ElementLengthManager::GetThunderEffect(const ElementShapeBase& shape, const std::shared_ptr<ElementLength>& length)
{
    const Vector2 p1 = length->m_P1;
    const Vector2 p2 = length->m_P2;
    const Vector2 d = p1 - p2;
    const float D = d.magnitude();
    // A length with both ends in one place has no direction; a zero vector avoids the division and
    // keeps the beam's end at the middle.
    const Vector2 dir = D < 1e-5f ? Vector2{0.0f, 0.0f} : d / D;
    const Vector2 middle = (p1 + p2) * 0.5f;

    auto beam = std::make_shared<Actions::ActionThunder>(shape.m_RctFace.center(), middle, -1.0f);
    beam->SetFadeOut(true, 0.3f);
    beam->SetSnapAlpha(0.5f);
    beam->SetBeamTintColor(Platform::Core::Color::white(), false);
    beam->SetSnapTintColor(Actions::ActionThunder::GetColorRGBFromHSV(length->m_HSV, 1.0f), false);
    beam->SetSnapAlpha(0.0f);

    // Drawn once per beam and captured by value: each beam keeps a steady rhythm of its own, so
    // several beams do not swing in step.
    const float r1 = Platform::Core::Random::Range(-0.1f, 0.1f);
    const float r2 = 0.25f * Platform::Core::Random::Range(-0.1f, 0.1f);
    auto wander = std::make_shared<Actions::ActionDelegate>();
    std::weak_ptr<Actions::ActionThunder> weakBeam = beam;
    wander->DoActionEvent.Add([weakBeam, middle, dir, D, r1, r2] {
        if (const auto b = weakBeam.lock()) {
            const float t = Platform::Core::Time::time();
            // The two cosines add up to between -2 and 2, so a stays within 0.4 either way. Times
            // D / 2 that is a fifth of the length: for D = 200 the end moves at most 40 from the
            // middle.
            const float a = (std::cos(10.0f * t * (1.0f + r1)) + std::cos(10.0f * t * (0.33f + r2))) / 5.0f;
            b->m_Pnt2 = middle + dir * (a * D / 2.0f);
            // Ends with its beam: an aborted group still steps its children.
            return b->m_DoAction;
        }
        return false;
    });
    auto group = std::make_shared<Actions::ActionParallel>();
    group->AddAction(wander);
    group->AddAction(beam);
    return group;
}

bool ElementLengthManager::CreateLengthOnShape(const std::shared_ptr<ElementShapeBase>& shape)
{
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (!shape || graph == nullptr) {
        return false;
    }
    std::vector<std::shared_ptr<ElementLength>> found;
    std::vector<std::shared_ptr<ElementLength>> created;
    graph->FindAndCreateSnakesOnShape(*shape, found, created, ElementBase::State::Contextible);
    if (found.empty()) {
        return false;
    }
    // Read before the insertions and painted over both lists after them, so that a group given to
    // a new length while it is inserted does not last.
    const int group = found.front()->m_GroupID;
    for (const auto& length : created) {
        // Hidden before it reaches the graph, so that the insertion does not show it ahead of its
        // sweep.
        length->m_DrawElt = false;
        graph->AddElt(length, 0, {}, true, true);
    }
    ElementLength::ColorSnakes(found, group);
    ElementLength::ColorSnakes(created, group);
    // A border that was already full is only recoloured; that counts as success, without any
    // effect.
    if (created.empty()) {
        return true;
    }
    // The found length goes in front because TriLLength starts its chain there. Other lengths that
    // were already on the border get neither beam nor sweep.
    std::vector<std::shared_ptr<ElementLength>> pool{found.front()};
    pool.insert(pool.end(), created.begin(), created.end());
    const auto chain = TriLLength(pool);
    // A new length the chain cannot reach gets no sweep to reveal it: show it now.
    for (const auto& left : pool) {
        left->m_DrawElt = true;
    }

    auto beams = std::make_shared<Actions::ActionParallel>();
    for (const auto& length : chain) {
        beams->AddAction(GetThunderEffect(*shape, length));
    }
    auto sweeps = std::make_shared<Actions::ActionSerie>();
    // One sweep per neighbouring pair, three for a chain of four. Written as i + 1 < size, it also
    // runs zero times for a chain of one.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        sweeps->AddAction(std::make_shared<Actions::ActCbSweepLength>(chain[i], chain[i + 1]));
        // Placed right behind the first sweep in the series, so the first length becomes a starter
        // when that sweep is over, not at the start.
        if (i == 0) {
            auto first = chain.front();
            auto starter = std::make_shared<Actions::ActionDelegate>();
            starter->StartActionEvent.Add([first] { first->SetState(ElementBase::State::Starter, true); });
            sweeps->AddAction(starter);
        }
    }
    auto stop = std::make_shared<Actions::ActionDelegate>();
    std::weak_ptr<Actions::ActionParallel> weakBeams = beams;
    stop->StartActionEvent.Add([weakBeams] {
        // A forced abort, so that the endless wandering steps count as finished.
        if (const auto b = weakBeams.lock()) {
            b->SpecialAbort();
        }
    });
    // Must come last in the series: the beams have no end of their own, and stopping them earlier
    // would cut them off while lengths are still being revealed.
    sweeps->AddAction(stop);
    auto all = std::make_shared<Actions::ActionParallel>();
    all->AddAction(beams);
    all->AddAction(sweeps);
    if (auto* level = Levels::LevelController::instance; level != nullptr && level->actionManager) {
        level->actionManager->Add(all);
    }
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Elements
