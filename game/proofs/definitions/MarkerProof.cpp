/*
 * Carries the steps for proofs that rest on direction markers: reading the last tapped markers,
 * finding the board's lines under markers and sides, comparing those lines, and highlighting the
 * markers used. Board lookups go through the current level's graph and give null or empty results
 * without one. Callers therefore check sizes and pointers before they build a shape.
 */
#include "game/proofs/definitions/MarkerProof.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/effects/markers/ActionHighlightMacaron.h"
#include "game/proofs/effects/goals/ActionMorphingShape.h"
#include "game/proofs/effects/lightning/ActionThunder.h"

namespace Mirabon::Zovudedu::Core::Proofs::MarkerProof {

std::vector<MacaronPtr> LastMarkers(const Nodes& nodes, std::size_t k)
{
    std::vector<MacaronPtr> out;
    // The result is all or nothing: a short list, or one element that is not a marker, gives an
    // empty list. For k above zero, a caller only has to compare the size with k.
    if (nodes.size() < k) {
        return out;
    }
    for (const auto& e : LengthProof::LastElements(nodes, k)) {
        auto marker = AngleProof::AsMacaron(e);
        if (!marker) {
            return {};
        }
        out.push_back(std::move(marker));
    }
    return out;
}

CargoPtr Carrier(const Elements::ElementMacaron& marker)
{
    auto* graph = Levels::LevelController::GetGraphMgr();
    return graph != nullptr ? graph->GetCargoLineFromPntDirection(marker.m_Pnt, marker.m_Direction) : nullptr;
}

std::array<CargoPtr, 4> SideCarriers(const std::vector<Vector2>& corners)
{
    std::array<CargoPtr, 4> sides{};
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (graph == nullptr || corners.size() < 4) {
        return sides;
    }
    // Side i runs from corner i to the next one, and the modulo closes the outline: side 3 joins
    // corner 3 to corner 0. Corners must come in outline order for sides i and i + 2 to be
    // opposite.
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector2 from = corners[i];
        const Vector2 to = corners[(i + 1) % 4];
        // The direction is the plain difference and is not normalised: from (1, 1) to (4, 1) it is
        // (3, 0).
        sides[i] = graph->GetCargoLineFromPntDirection(from, to - from);
    }
    return sides;
}

bool LiesOn(const Elements::ElementMacaron& marker, const CargoPtr& carrier)
{
    // A carrier without a supporting line answers false, like a missing carrier.
    return carrier && carrier->m_LineSupport &&
           Elements::ElementMacaronManager::MacOwnToLine(marker, *carrier->m_LineSupport);
}

bool BothParallelTo(const CargoPtr& r, const CargoPtr& s, const CargoPtr& a, const CargoPtr& b)
{
    // Each of the two lines is asked about both sides, so the answer does not rest on deriving one
    // parallel from another.
    return r && s && r->ArePara(a.get()) && r->ArePara(b.get()) && s->ArePara(a.get()) && s->ArePara(b.get());
}

std::vector<PointPtr> CornerPoints(const std::vector<Vector2>& corners)
{
    std::vector<PointPtr> out;
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (graph == nullptr) {
        return out;
    }
    for (const Vector2 corner : corners) {
        auto point = graph->GetPoint(corner);
        // One corner without a point on the board discards the whole list, so a caller never gets
        // a partial outline or a null entry.
        if (!point) {
            return {};
        }
        out.push_back(std::move(point));
    }
    return out;
}

std::vector<Vector2> Positions(const std::vector<PointPtr>& points)
{
    std::vector<Vector2> out;
    for (const auto& p : points) {
        // Expects non-null points, which CornerPoints guarantees, and keeps their order so that
        // the outline stays the same.
        out.push_back(p->m_Pos);
    }
    return out;
}

void Highlight(const std::vector<MacaronPtr>& markers)
{
    for (const auto& marker : markers) {
        auto highlight = std::make_shared<Actions::ActionHighlightMacaron>(marker);
        AngleProof::ToMainTimeline(highlight);
        // In a shape context the highlight's bolt never ends by itself: the context's
        // end aborts it with the other contextual feedback.
        ComboDefinitionBank::contextActions.push_back(highlight);
    }
}

bool IsParallelogramKind(const std::shared_ptr<Elements::ElementBase>& shape)
{
    using LengthProof::IsExactly;
    // The four kinds are named one by one because IsExactly does not follow inheritance. A null
    // shape answers false.
    return IsExactly(shape, "ElementShapeQuadParallelogram") || IsExactly(shape, "ElementShapeQuadDiamond") ||
           IsExactly(shape, "ElementShapeQuadRect") || IsExactly(shape, "ElementShapeQuadSquare");
}

bool MorphAlreadyParallelogram(const LengthProof::ShapePtr& target)
{
    const auto running = ComboDefinitionBank::CreateNewMorphAction(target);
    // False when no morph is running, and also when the running one has no destination.
    return running && IsParallelogramKind(running->m_ShapeTo);
}

Platform::Core::Color Tint(const Elements::ElementMacaron& marker, float value)
{
    return Actions::ActionThunder::GetColorRGBFromHSV(marker.m_HSV, value);
}

} // namespace Mirabon::Zovudedu::Core::Proofs::MarkerProof
