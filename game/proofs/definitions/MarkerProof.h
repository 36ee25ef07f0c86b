#pragma once
// The steps that the direction-marker proofs share: a marker's carrier line, the
// side carriers of a quadrilateral, which line a marker lies on, the graph points
// at a shape's corners and the highlight of the tapped markers.

#include "game/proofs/definitions/AngleProof.h"

#include <array>
#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementCargoLine;
class ElementPoint;
}

namespace Mirabon::Zovudedu::Core::Proofs::MarkerProof {

using Vector2 = Platform::Core::Vector2;
using Nodes = ComboDefinitionBase::Nodes;
using CargoPtr = std::shared_ptr<Elements::ElementCargoLine>;
using PointPtr = std::shared_ptr<Elements::ElementPoint>;
using MacaronPtr = AngleProof::MacaronPtr;

// The k last elements when all are markers, last first; empty otherwise.
std::vector<MacaronPtr> LastMarkers(const Nodes& nodes, std::size_t k);
// The carrier through the marker's point along its direction, or none.
CargoPtr Carrier(const Elements::ElementMacaron& marker);
// The carriers S01, S12, S23, S30 of the four corners, each none when missing.
std::array<CargoPtr, 4> SideCarriers(const std::vector<Vector2>& corners);
// The marker lies on the carrier's support line.
bool LiesOn(const Elements::ElementMacaron& marker, const CargoPtr& carrier);
// Both r and s are parallel to a and to b.
bool BothParallelTo(const CargoPtr& r, const CargoPtr& s, const CargoPtr& a, const CargoPtr& b);
// The graph points at the corners, in corner order; empty when one is missing.
std::vector<PointPtr> CornerPoints(const std::vector<Vector2>& corners);
std::vector<Vector2> Positions(const std::vector<PointPtr>& points);
// Highlights the markers on the main timeline, in the given order; the
// highlights end with the proof context.
void Highlight(const std::vector<MacaronPtr>& markers);
// A parallelogram of any kind (rectangle, rhombus, square included): both its
// pairs of sides are already known parallel, which a weaker shape would forget.
bool IsParallelogramKind(const std::shared_ptr<Elements::ElementBase>& shape);
// A morph runs from the shape at the target's place to a parallelogram of any
// kind: a parallelogram proof there would only take away what is being proved.
bool MorphAlreadyParallelogram(const LengthProof::ShapePtr& target);
// The proof tint of the marker's colour.
Platform::Core::Color Tint(const Elements::ElementMacaron& marker, float value);

} // namespace Mirabon::Zovudedu::Core::Proofs::MarkerProof
