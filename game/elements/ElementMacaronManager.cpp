/*
 * Keeps the board's list of markers, answers which of them lie on a line or share a group, and
 * merges or creates groups. The line queries rest on MacOwnToLine, which compares a marker with a
 * line, while the duplicate check rests on the marker's own IsOnSameLine, a tighter test, so the
 * two can disagree about one marker. A drag first moves its marker and then calls
 * TransformedMacaron, which may leave markers of one group on top of each other for CleanMacaron
 * to sweep. Insertion of a new pair and the sweep go through the graph, so that it and this list
 * stay in step.
 */
#include "game/elements/ElementMacaronManager.h"

#include "game/editor/BugFix.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/utilities/InvalidOperationException.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/effects/lightning/ActionThunder.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Vector2;

namespace {

// Two directions on one line within the tolerance, same or opposite sense.
bool ParallelWithin(Vector2 u, Vector2 v, float radians)
{
    const float cross = u.x * v.y - u.y * v.x;
    const float dot = Vector2::Dot(u, v);
    // Both products are zero when a direction has no length, and such a direction counts as
    // parallel to nothing. Without this exit atan2(0, 0) would give 0 and pass as a perfect match.
    if (cross == 0.0f && dot == 0.0f) {
        return false;
    }
    const float a = std::fabs(std::atan2(cross, dot));
    // The angle runs from 0 to pi, and folding it at pi makes opposite senses equal: (1, 0)
    // against (-1, 0) gives pi, and min(pi, 0) is 0.
    return std::min(a, std::numbers::pi_v<float> - a) < radians;
}

} // namespace

// The result is borrowed and may be null, when no graph was given and no level is running, so
// callers test it before use.
ElementGraphManager* ElementMacaronManager::Graph() const
{
    if (m_Graph != nullptr) {
        return m_Graph;
    }
    const auto* board = Levels::LevelController::instance;
    return board != nullptr ? board->elementGraphManager.get() : nullptr;
}

std::shared_ptr<ElementMacaron> ElementMacaronManager::FindIfAlreadyExistMac(const ElementMacaron& marker) const
{
    for (const auto& m : m_LMac) {
        // The position along the line plays no part: two markers of a group 80 units apart on one
        // line are still equal.
        if (marker.IsOnSameLine(*m) && m->m_GroupID == marker.m_GroupID) {
            return m;
        }
    }
    return nullptr;
}

bool ElementMacaronManager::Add(const std::shared_ptr<ElementMacaron>& marker)
{
    if (!marker || FindIfAlreadyExistMac(*marker)) {
        return false;
    }
    m_LMac.push_back(marker);
    return true;
}

bool ElementMacaronManager::RemoveElt(const ElementMacaron& marker)
{
    const auto equal = FindIfAlreadyExistMac(marker);
    if (!equal) {
        return false;
    }
    // The display belongs to the listed marker, which may be a different object from the argument.
    // The erase then compares pointers, so other markers of the group stay.
    equal->DestroySkin();
    std::erase(m_LMac, equal);
    return true;
}

bool ElementMacaronManager::MacOwnToLine(const ElementMacaron& marker, const ElementLineBase& line)
{
    // The full straight line through the two points, whatever the line's kind.
    const Vector2 direction = ElementFunction::Normalize(line.m_P2 - line.m_P1);
    // Both tests are needed: a marker at (70, 0) facing (0, 1) lies right on the x axis but does
    // not mark it.
    return ElementFunction::LineTouchPnt(marker.m_Pnt, line.m_P1, line.m_P2, 3.0f) &&
           ParallelWithin(direction, marker.m_Direction, 0.01f);
}

ElementMacaronManager::MacList ElementMacaronManager::GetLMacOnLine(const ElementLineBase* line) const
{
    Editor::BugFix::FailIf(line == nullptr, "ElementMacaronManager.GetLMacOnLine: null _elt");
    MacList list;
    for (const auto& m : m_LMac) {
        if (MacOwnToLine(*m, *line)) {
            list.push_back(m);
        }
    }
    return list;
}

ElementMacaronManager::MacList ElementMacaronManager::GetLMacOnLine(const ElementCargoLine& carrier) const
{
    // A carrier whose support is null ends in the same failure as a null line.
    return GetLMacOnLine(carrier.GetLineSupport().get());
}

std::shared_ptr<ElementMacaron> ElementMacaronManager::GetMacOnLine(const ElementLineBase* line, int group) const
{
    for (const auto& m : GetLMacOnLine(line)) {
        if (m->m_GroupID == group) {
            return m;
        }
    }
    return nullptr;
}

bool ElementMacaronManager::LinesGetSameMacaron(const LineList& lines) const
{
    // A marker found on two of the lines counts twice, as the count is per line.
    std::map<int, std::size_t> counts;
    for (const auto& line : lines) {
        for (const auto& m : GetLMacOnLine(line.get())) {
            // A group passes once its count reaches the number of lines: with three lines, a group
            // marking two of them stops at 2 and fails. An empty list of lines gives false, as
            // nothing is counted.
            if (++counts[m->m_GroupID] >= lines.size()) {
                return true;
            }
        }
    }
    return false;
}

ElementMacaronManager::MacList ElementMacaronManager::GetSameMacFromLines(const LineList& lines) const
{
    if (lines.size() < 2 || !LinesGetSameMacaron(lines)) {
        return {};
    }
    // A group that marks all the lines must mark the first, so the markers there supply every
    // candidate group.
    for (const auto& first : GetLMacOnLine(lines.front().get())) {
        // Starting afresh for each candidate drops the partial matches of a group that failed on a
        // later line.
        MacList found;
        for (const auto& line : lines) {
            auto m = GetMacOnLine(line.get(), first->m_GroupID);
            if (!m) {
                break;
            }
            found.push_back(std::move(m));
        }
        if (found.size() == lines.size()) {
            return found;
        }
    }
    return {};
}

ElementMacaronManager::MacList ElementMacaronManager::GetMacaronFromGroupID(int group,
                                                                            const ElementMacaron* reference) const
{
    MacList list;
    for (const auto& m : m_LMac) {
        if (m->m_GroupID == group &&
            (reference == nullptr || ParallelWithin(m->m_Direction, reference->m_Direction, 0.01f))) {
            list.push_back(m);
        }
    }
    return list;
}

bool ElementMacaronManager::MacTouchMac(const ElementMacaron* m1, const ElementMacaron* m2)
{
    Editor::BugFix::FailIf(m1 == nullptr, "EltMacaronMgr.MacTouchMac: null _m1");
    Editor::BugFix::FailIf(m2 == nullptr, "EltMacaronMgr.MacTouchMac: null _m2");
    return m1->IsOnSameLine(*m2) && Vector2::Distance(m1->m_Pnt, m2->m_Pnt) < 15.0f;
}

std::shared_ptr<ElementMacaron> ElementMacaronManager::MacTouchAnotherMac(const ElementMacaron& marker) const
{
    for (const auto& m : m_LMac) {
        // The marker is told apart from itself by address, since it would otherwise touch itself
        // at distance 0.
        if (m.get() != &marker && MacTouchMac(&marker, m.get())) {
            return m;
        }
    }
    return nullptr;
}

void ElementMacaronManager::TransformedMacaron(const std::shared_ptr<ElementMacaron>& src, Vector2 dragStart)
{
    auto* graph = Graph();
    if (!src || graph == nullptr) {
        return;
    }
    const auto line = graph->GetLineFromMacaron(*src);
    if (!line) {
        // A drag must not end the game: this marker simply fuses nothing.
        Platform::Core::LogWarning("ElementMacaronManager.TransformedMacaron: no line under " + src->m_ID);
        return;
    }
    // The start of the drag may lie off the line, so it is projected first; distances from it then
    // compare along the line. The marker must already be at its new position.
    const Vector2 d = ElementFunction::PntProjectedOnLine(dragStart, line->m_P1, line->m_P2);
    const Vector2 s = src->m_Pnt;
    const Vector2 towardS = ElementFunction::Normalize(s - d);
    const float fromStart = Vector2::Distance(s, d);
    // The loop runs over a copy of the hits, so changing groups inside it does not disturb the
    // walk. Later hits of a group absorbed meanwhile already carry the new one and are skipped
    // below.
    for (const auto& other : GetLMacOnLine(line.get())) {
        if (other == src || other->m_ID == src->m_ID) {
            continue;
        }
        // Passed means farther from the start than the other marker and on the same side of it.
        // From x = 100 to 461 with the other at 400, 361 exceeds 300, so it fuses even though the
        // two are 61 apart.
        const bool passed = fromStart > Vector2::Distance(other->m_Pnt, d) &&
                            ElementFunction::AreEqual(towardS, ElementFunction::Normalize(other->m_Pnt - d));
        if (!passed && Vector2::Distance(s, other->m_Pnt) >= 60.0f) {
            continue;
        }
        const int absorbed = other->m_GroupID;
        if (absorbed == src->m_GroupID) {
            continue;
        }
        // The whole list is walked, not just this line, because the absorbed group also has
        // markers on other lines and must not be split.
        for (const auto& m : m_LMac) {
            if (m->m_GroupID != absorbed) {
                continue;
            }
            m->SetGroupID(src->m_GroupID);
            // The material is built after the group is set, as a marker's colour goes with its
            // group.
            m->m_Material = m->m_HSV.CreateHSVMaterial();
            m->RefreshCharacter();
            Audio::AudioManager::PlayClip2D("Sounds/Gameplay/Swish", 1.0f);
        }
    }
}

void ElementMacaronManager::CleanMacaron()
{
    auto* graph = Graph();
    std::size_t i = 0;
    while (i < m_LMac.size()) {
        bool removed = false;
        for (std::size_t j = i + 1; j < m_LMac.size(); ++j) {
            const auto& a = m_LMac[i];
            const auto& b = m_LMac[j];
            if (!a->IsSamePlace(b.get()) || a->m_GroupID != b->m_GroupID ||
                Vector2::Distance(a->m_Pnt, b->m_Pnt) >= 0.1f) {
                continue;
            }
            const std::size_t before = m_LMac.size();
            // The name a refers to a slot of the list that the removal shifts, so a copy keeps the
            // marker alive until the call is over.
            const auto gone = a;
            if (graph != nullptr) {
                graph->RemoveElt(gone, true);
            } else {
                RemoveElt(*gone);
            }
            removed = m_LMac.size() != before;
            // Both references are stale after a removal, so the inner scan stops here and starts
            // again from i.
            break;
        }
        // The marker now at i is scanned in turn; a removal that took nothing
        // moves on, so the sweep always ends.
        if (!removed) {
            ++i;
        }
    }
}

bool ElementMacaronManager::CreateMacOnPara(const std::shared_ptr<ElementLineBase>& line1,
                                            const std::shared_ptr<ElementLineBase>& line2, Vector2 position)
{
    if (!line1 || !line2 || !ElementFunction::AreLinesParallel(*line1, *line2)) {
        return false;
    }
    auto* graph = Graph();
    // The check goes to the graph's own manager, the one whose list the new markers enter, which
    // need not be this object.
    if (graph == nullptr || graph->elementMacaronManager->LinesGetSameMacaron({line1, line2})) {
        return false;
    }
    // One group is taken before the loop, since sharing it is what marks the two lines parallel.
    const int group = graph->GetAvailableGroup();
    for (const auto& line : {line1, line2}) {
        auto marker = ElementBase::Make<ElementMacaron>(*line);
        marker->SetGroupID(group);
        marker->SetSkinColor(marker->m_HSV.ComputeRGB(0.8f));
        // The marker takes its direction from the line and stays on it: position (420, 200) puts
        // markers at (420, 100) and (420, 300) on horizontal lines at y = 100 and 300. Group and
        // place are set before insertion, because the duplicate check reads them.
        marker->SetPos(position);
        graph->AddElt(marker, 0, true, true);
        // A bolt from the given position to each new marker, in its group's colour.
        auto* level = Levels::LevelController::instance;
        // The bolt is decoration: without a level or its action manager the pair is still made and
        // the result is still true.
        if (level != nullptr && level->actionManager) {
            auto bolt = std::make_shared<Actions::ActionThunder>(position, marker->m_Pnt, 0.6f);
            bolt->SetFadeOut(true, 0.5f);
            bolt->SetSnapAlpha(0.0f);
            bolt->SetBeamTintColor(Actions::ActionThunder::GetColorRGBFromHSV(marker->m_HSV, 1.0f), false);
            bolt->m_PlaySound = false;
            level->actionManager->Add(bolt);
        }
    }
    return true;
}

std::vector<std::shared_ptr<ElementBase>> ElementMacaronManager::GetBaseListFromLMac(const MacList& list)
{
    return {list.begin(), list.end()};
}

void ElementMacaronManager::Draw()
{
    for (const auto& m : m_LMac) {
        m->Draw();
    }
}

} // namespace Mirabon::Zovudedu::Core::Elements
