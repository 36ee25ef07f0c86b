#pragma once
// Where a new line or circle meets the existing segments, half-lines, lines and
// circles of a graph. It only computes: the answer is new, unattached points in
// the state Constructed, at most one within 1 unit of another; the graph decides
// which of them it inserts.

#include "game/elements/ElementBase.h"

#include "platform/core/Vector2.h"

#include <memory>
#include <optional>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {

class ElementCircle;
class ElementGraphManager;
class ElementLineBase;
class ElementPoint;

class ElementGraphFunction {
public:
    using ElementList = ElementBase::ElementList;
    using PointList = std::vector<std::shared_ptr<ElementPoint>>;
    using PlaceList = std::vector<Platform::Core::Vector2>;

    // Nothing for an element in a target state or of another kind than a line
    // kind or a circle. Candidates matched by a filter entry (class and place)
    // and targets give nothing.
    static PointList DetectIntersect(const ElementGraphManager& gm, const std::shared_ptr<ElementBase>& eb,
                                     const ElementList& _filtre = {});
    // The places of DetectIntersect's points, in its order, no point made: the
    // graph makes only those it inserts.
    static PlaceList Crossings(const ElementGraphManager& gm, const std::shared_ptr<ElementBase>& eb,
                               const ElementList& filtre = {});
    // Collinear elements never meet; the crossing must lie in both elements' sectors.
    static PointList DetectIntersectLineLine(const ElementLineBase& existing, const ElementLineBase& ES,
                                             const ElementList& filtre = {});
    static PointList DetectIntersectLineCircle(const ElementLineBase& ES, const ElementCircle& circle,
                                               const ElementList& filtre = {});
    static PointList DetectIntersectCircleCircle(const ElementCircle& EC, const ElementCircle& circle,
                                                 const ElementList& filtre = {});

    // Where a crossing with the element can lie, widened by a margin far above
    // the rounding of the crossing arithmetic: for segments and circles, none for
    // other kinds. The graph keeps it beside the elements it indexes.
    struct Bounds {
        float x0;
        float y0;
        float x1;
        float y1;
    };
    static std::optional<Bounds> BoundsOf(const ElementBase& e);

    // The first point found at a place keeps it.
    static void AddIfNotInside(PointList& list, const std::shared_ptr<ElementPoint>& elementToAdd);
    static void AddListELtIfNotInside(PointList& list, const PointList& toAdd);

private:
    static PlaceList CrossingsOfLine(const ElementGraphManager& graph, const ElementLineBase& line,
                                     const ElementList& filtre);
    static PlaceList CrossingsOfCircle(const ElementGraphManager& graph, const ElementCircle& circle,
                                       const ElementList& filtre);
    static ElementList Candidates(const ElementGraphManager& graph, const ElementList& filtre);
};

} // namespace Mirabon::Zovudedu::Core::Elements
