/*
 * Searches the elements of a level's graph around a board position, either by the distance to
 * their snap points or by the colour painted for them in a picking picture. The distance searches
 * build a list of candidates, filtered by class name and target state, and the single-result forms
 * then keep the nearest one. Update runs such a search for the finger and stores the hovered
 * element and its snapped position, which Draw later shows. SelectElt keeps a separate selection,
 * but hover and selection both write the same m_IsSelected flag on the elements. Without a level
 * controller or graph the searches answer empty or null.
 */
#include "game/construction/display/picking/SnapManager.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/cargo/ElementCargoBase.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/foundation/drawing/DrawUtility.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <typeinfo>

namespace Mirabon::Zovudedu::Core::Display {

using Elements::ElementBase;
using Platform::Core::Color;
using Utilities::GUIUtility;

namespace {

bool IsCarrier(const ElementBase& e)
{
    return dynamic_cast<const Elements::ElementCargoBase*>(&e) != nullptr;
}

// Compares the simple class name exactly, so naming a base class does not match its subclasses:
// {"ElementLineBase"} would not let an ElementLineSegment through. An empty list lets everything
// through.
bool Named(const std::vector<std::string>& names, const ElementBase& e)
{
    return names.empty() || std::find(names.begin(), names.end(), e.GetClassName()) != names.end();
}

// Measures to the point the element itself snaps to, so a long line counts by its nearest offered
// spot and not by its ends.
float DistanceTo(const ElementBase& e, Platform::Core::Vector2 pos)
{
    return Platform::Core::Vector2::Distance(e.Snap(pos), pos);
}

} // namespace

std::vector<std::shared_ptr<ElementBase>> SnapManager::GetSnapElements(const Elements::ElementGraphManager& graph,
                                                                       Platform::Core::Vector2 pos, float distance,
                                                                       AcceptSnap mode,
                                                                       const std::vector<std::string>& names)
{
    std::vector<std::shared_ptr<ElementBase>> found;
    // Carriers are noted whatever the filters say, since their pieces may match where they do not.
    // The pointers are plain ones, so the graph must keep its carriers alive until the second loop
    // has run.
    std::vector<const Elements::ElementCargoBase*> carriers;
    const int count = graph.GetEltCount();
    for (int i = 0; i < count; ++i) {
        auto e = graph.GetElt(i);
        if (!e) {
            continue;
        }
        if (const auto* cargo = dynamic_cast<const Elements::ElementCargoBase*>(e.get())) {
            carriers.push_back(cargo);
        }
        if (!Named(names, *e) || !Accepts(mode, e->IsTarget())) {
            continue;
        }
        if (DistanceTo(*e, pos) <= distance) {
            found.push_back(std::move(e));
        }
    }
    for (const auto* cargo : carriers) {
        // Pieces come after all direct finds, so the result is neither in plain graph order nor
        // sorted by distance. A carrier that passes the filters is listed as well as its pieces.
        if (auto pieces = cargo->GetLEltFromPos(pos, distance, mode, names)) {
            found.insert(found.end(), pieces->begin(), pieces->end());
        }
    }
    return found;
}

SnapManager::SnapManager(Levels::LevelController* inst) : levelController(inst) {}

// Null is an ordinary answer here. A new search has to test it before use, as the public ones do.
Elements::ElementGraphManager* SnapManager::Graph() const
{
    return levelController != nullptr ? levelController->elementGraphManager.get() : nullptr;
}

// --- hover --------------------------------------------------------------------

void SnapManager::Update()
{
    if (!m_IsActive && elementLocked) {
        elementLocked->m_IsSelected = false;
        elementLocked = nullptr;
    }
    const auto* mouse = Input::MouseController::Instance();
    const Vector2 finger = mouse != nullptr ? mouse->m_CurrentEvt.m_RealPos : Vector2{0.0f, 0.0f};
    // Targets are left out, so they are never hovered. Without a mouse the result is null, which
    // takes the same path as a finger far from everything.
    ElementPtr e = mouse != nullptr ? GetSnapElt(finger, m_Dst, AcceptSnap::NoTarget) : nullptr;
    elementLocked = e;
    if (!e) {
        m_SnapedPos = {0.0f, 0.0f};
        if (elementLockedPrec) {
            elementLockedPrec->m_IsSelected = false;
            elementLockedPrec = nullptr;
        }
        return;
    }
    // The flags are touched just when the nearest element changes. The old one is cleared in the
    // same pass as the new one is set, so the hover does not leave two elements marked.
    if (elementLockedPrec != e) {
        if (elementLockedPrec) {
            elementLockedPrec->m_IsSelected = false;
        }
        elementLockedPrec = e;
        e->m_IsSelected = true;
    }
    // Computed again on each call, even for an unchanged element, because the snapped position can
    // slide along a line with the finger.
    m_SnapedPos = e->Snap(finger);
}

// --- searches by distance -----------------------------------------------------

std::shared_ptr<Elements::ElementPoint> SnapManager::GetSnapPoint(Vector2 pos, float distance, AcceptSnap accept,
                                                                  int minimisedFilter) const
{
    const auto* graph = Graph();
    if (graph == nullptr) {
        return nullptr;
    }
    std::shared_ptr<Elements::ElementPoint> best;
    // Starting at the limit makes the limit itself exclusive: with distance 10, a point exactly 10
    // away is not found. The element searches below include the limit, so the two can disagree
    // about a point at that edge.
    float bestDistance = distance;
    for (const auto& point : graph->GetLPoint()) {
        // Zero switches this filter off, so both minimised and other points are considered.
        if ((minimisedFilter < 0 && point->IsMinimized()) || (minimisedFilter > 0 && !point->IsMinimized())) {
            continue;
        }
        if (accept == AcceptSnap::NoTarget && point->IsTarget()) {
            continue;
        }
        const float d = DistanceTo(*point, pos);
        if (d < bestDistance) {
            bestDistance = d;
            best = point;
        }
    }
    return best;
}

SnapManager::ElementList SnapManager::GetSnapElements(Vector2 pos, float distance, AcceptSnap accept,
                                                      const Names& classes) const
{
    ElementList found;
    const auto* graph = Graph();
    if (graph == nullptr) {
        return found;
    }
    const int count = graph->GetEltCount();
    for (int i = 0; i < count; ++i) {
        ElementPtr e = graph->GetElt(i);
        if (!e) {
            continue;
        }
        if (const auto* cargo = dynamic_cast<const Elements::ElementCargoBase*>(e.get())) {
            // The pieces are inserted before the carrier itself can be added. On equal distance
            // GetSnapElt therefore answers the piece, as it keeps the first of equals.
            if (auto pieces = cargo->GetLEltFromPos(pos, distance, accept, classes)) {
                found.insert(found.end(), pieces->begin(), pieces->end());
            }
            // A carrier is itself a pick only when asked for by name (a tapped
            // line as the proof context); a search for any kind finds its pieces.
            if (classes.empty() || !Named(classes, *e) || DistanceTo(*e, pos) > distance) {
                continue;
            }
            found.push_back(std::move(e));
            continue;
        }
        if (!Named(classes, *e) || (accept == AcceptSnap::NoTarget && e->IsTarget())) {
            continue;
        }
        if (DistanceTo(*e, pos) <= distance) {
            found.push_back(std::move(e));
        }
    }
    return found;
}

SnapManager::ElementPtr SnapManager::GetSnapElt(Vector2 pos, float distance, AcceptSnap accept,
                                                const Names& classes) const
{
    const ElementList found = GetSnapElements(pos, distance, accept, classes);
    ElementPtr best;
    float bestDistance = 0.0f;
    for (const auto& e : found) {
        const float d = DistanceTo(*e, pos);
        // The first candidate is taken whatever its distance, since the list already respects the
        // limit. Later ones must be strictly nearer to replace it.
        if (!best || d < bestDistance) {
            best = e;
            bestDistance = d;
        }
    }
    return best;
}

SnapManager::ElementList SnapManager::GetSnapLEltAllType(Vector2 pos, float distance, AcceptSnap accept) const
{
    ElementList found;
    const auto* graph = Graph();
    if (graph == nullptr) {
        return found;
    }
    // A copy: the shared list is refilled by the next call on any graph.
    const ElementList all = graph->GetFullElements(true);
    for (const auto& e : all) {
        // Carriers get past the target filter here and can end up in the list. GetSnapEltAllType
        // tests the target state again and drops target carriers under NoTarget.
        if (!e || (accept == AcceptSnap::NoTarget && e->IsTarget() && !IsCarrier(*e))) {
            continue;
        }
        if (DistanceTo(*e, pos) <= distance) {
            found.push_back(e);
        }
    }
    return found;
}

SnapManager::ElementPtr SnapManager::GetSnapEltAllType(Vector2 pos, float distance, AcceptSnap accept,
                                                       const Names& classes) const
{
    ElementPtr best;
    // No limit is needed at this point, because the list was already cut at the distance.
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& e : GetSnapLEltAllType(pos, distance, accept)) {
        if (!Named(classes, *e) || (accept == AcceptSnap::NoTarget && e->IsTarget())) {
            continue;
        }
        const float d = DistanceTo(*e, pos);
        if (d < bestDistance) {
            bestDistance = d;
            best = e;
        }
    }
    return best;
}

SnapManager::ElementPtr SnapManager::GetSnapEltNoLine(Vector2 pos, float distance) const
{
    ElementPtr best;
    float bestDistance = 3000000.0f;
    for (const auto& e : GetSnapLEltAllType(pos, distance, AcceptSnap::All)) {
        // The point test compares the exact type, so a class derived from ElementPoint remains a
        // candidate. The dynamic casts drop whole families: every kind of line, circle and
        // carrier.
        if (typeid(*e) == typeid(Elements::ElementPoint) || dynamic_cast<const Elements::ElementLineBase*>(e.get()) ||
            dynamic_cast<const Elements::ElementCircle*>(e.get()) || IsCarrier(*e)) {
            continue;
        }
        const float d = DistanceTo(*e, pos);
        if (d < bestDistance) {
            bestDistance = d;
            best = e;
        }
    }
    return best;
}

// --- picking by colour --------------------------------------------------------

SnapManager::ElementPtr SnapManager::GetSnapEltFromColor(Vector2 pos, float distance, const Names& classes, AcceptSnap)
{
    auto* graph = Graph();
    if (graph == nullptr || !graph->elementColorCollisionManager) {
        return nullptr;
    }
    auto& picking = *graph->elementColorCollisionManager;
    // Copied, because GetFullElements refills a shared list, and this one is needed for the owner
    // lookups of all rings.
    const ElementList elements = graph->GetFullElements(false);
    ElementPtr e =
        picking.GetEltFromHashColor(picking.GetMouseCollisionColor(GUIUtility::AdaptRealToScreen(pos)), elements);
    if (e && Named(classes, *e)) {
        return e;
    }
    // One ring per screen unit.
    const float step = 1.0f / GUIUtility::zoomFactor;
    // At zoom 2 the step is 0.5: a distance of 0.49 ends here without a ring, while 0.5 allows
    // exactly one. At zoom 1 a distance of 40 allows 40 rings of 32 samples, up to 1280 colour
    // reads, which is why owner lookups are kept few.
    float radius = step;
    if (distance < radius) {
        return nullptr;
    }
    // Rings that meet nothing answer black again and again: its owner is looked up once.
    const Color black{0.0f, 0.0f, 0.0f, 1.0f};
    // The optional tells "not looked up yet" from "looked up, and nobody owns black", which is a
    // null element.
    std::optional<ElementPtr> blackOwner;
    do {
        const Color c = RingColor(pos, radius, classes, elements);
        if (c == black) {
            if (!blackOwner) {
                blackOwner = picking.GetEltFromHashColor(black, elements);
            }
            e = *blackOwner;
        } else {
            e = picking.GetEltFromHashColor(c, elements);
        }
        radius += step;
    } while (!e && distance >= radius);
    return e;
}

// Dereferences the graph and its colour manager without a test; GetSnapEltFromColor checks both
// before it gets here. The samples start at angle 0, on the positive x side, so the first
// acceptable colour in that order wins, not the nearest element.
Color SnapManager::RingColor(Vector2 pos, float radius, const Names& classes, const ElementList& elements)
{
    auto& picking = *Graph()->elementColorCollisionManager;
    const Color black{0.0f, 0.0f, 0.0f, 1.0f};
    // Black counts as seen from the start, so background samples are skipped. Rejected colours
    // join the list, which limits the owner lookup to one per distinct colour on the ring.
    std::vector<Color> seen{black};
    // The 32 directions 0, pi / 16, ... below 2 pi, worked out once.
    static const std::array<Vector2, 32> directions = [] {
        std::array<Vector2, 32> d{};
        for (std::size_t i = 0; i < d.size(); ++i) {
            // Entry 8 is a quarter turn, entry 16 a half turn, and entry 31 stops one step short
            // of the full circle, so direction 0 is not sampled twice.
            const float angle = static_cast<float>(i) * 3.14159265f / 16.0f;
            d[i] = {std::cos(angle), std::sin(angle)};
        }
        return d;
    }();
    for (const Vector2 direction : directions) {
        const Vector2 at{pos.x + radius * direction.x, pos.y + radius * direction.y};
        const Color c = picking.GetMouseCollisionColor(GUIUtility::AdaptRealToScreen(at));
        if (std::find(seen.begin(), seen.end(), c) != seen.end()) {
            continue;
        }
        if (classes.empty()) {
            return c;
        }
        // A colour of no element is passed like one of an unlisted class: a listed
        // element further along the ring is still found.
        const ElementPtr owner = picking.GetEltFromHashColor(c, elements);
        if (owner && Named(classes, *owner)) {
            return c;
        }
        seen.push_back(c);
    }
    return black;
}

// --- selection ----------------------------------------------------------------

SnapManager::ElementPtr SnapManager::SelectElt_LL(const ElementPtr& element, const ElementList& list)
{
    if (!element) {
        return nullptr;
    }
    for (const auto& e : list) {
        // typeid on the dereferenced pointers compares the real classes, so a line does not match
        // a segment lying at the same place.
        if (e && typeid(*e) == typeid(*element) && e->IsSamePlace(element.get())) {
            return e;
        }
    }
    return nullptr;
}

void SnapManager::SelectElt(const ElementPtr& element)
{
    const auto* graph = Graph();
    if (graph == nullptr) {
        return;
    }
    // What gets selected is the graph's own element, not the argument. A caller may therefore pass
    // a freshly made element that just describes class and place.
    const ElementList all = graph->GetFullElements(true);
    ElementPtr found = SelectElt_LL(element, all);
    if (!found) {
        return;
    }
    // Clearing comes before setting, so selecting the already selected element again leaves its
    // flag on.
    if (elementSelected) {
        elementSelected->m_IsSelected = false;
    }
    found->m_IsSelected = true;
    elementSelected = std::move(found);
}

void SnapManager::UnSelect()
{
    if (elementSelected) {
        elementSelected->m_IsSelected = false;
    }
    elementSelected = nullptr;
}

void SnapManager::Draw()
{
    // Uses the position stored by the last Update and searches nothing itself, so the dot is as
    // recent as that call.
    if (m_IsActive && elementLocked) {
        Utilities::DrawUtility::DrawPoint(m_SnapedPos, 5.0f, Color{1.0f, 0.0f, 0.0f, 1.0f},
                                          Utilities::DrawUtility::AdaptMode::AdaptWidth);
    }
}

} // namespace Mirabon::Zovudedu::Core::Display
