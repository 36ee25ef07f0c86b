#pragma once
// The steps that the shape proofs share: the last nodes of a tapped list, the
// corners gathered from tapped lengths, colours, the selected context shape, a
// shape kind made by class name, the running morph started or given a new
// target, and the lightning over the proving lengths.

#include "game/proofs/ComboDefinitionBase.h"

#include "game/foundation/drawing/HSV.h"

#include "platform/core/Vector2.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
class ElementLength;
class ElementLineSegment;
class ElementShapeBase;
class ElementShapeTriEquil;
}

namespace Mirabon::Zovudedu::Actions {
class ActionMorphingShape;
}

namespace Mirabon::Zovudedu::Core::Proofs::LengthProof {

using Vector2 = Platform::Core::Vector2;
using Nodes = ComboDefinitionBase::Nodes;
using ElementPtr = std::shared_ptr<Elements::ElementBase>;
using ShapePtr = std::shared_ptr<Elements::ElementShapeBase>;
using Polygon = std::vector<std::shared_ptr<Elements::ElementLineSegment>>;

// Within 0.01 on both axes of a point of the list.
bool ListContainPnt(const std::vector<Vector2>& points, Vector2 p);
// The k last nodes, last tap first.
Nodes LastNodesReversed(const Nodes& nodes, std::size_t k);
// The elements of the k last nodes, last tap first.
std::vector<ElementPtr> LastElements(const Nodes& nodes, std::size_t k);
// The distinct ends of the lengths among the k last nodes, walked from the last
// one backwards, m_P1 before m_P2.
std::vector<Vector2> GatherCorners(const Nodes& nodes, std::size_t k);
bool IsLength(const ElementPtr& e);
// A length's or marker's group colour, an angle's colour.
std::optional<Utilities::HSV> ColorOf(const Elements::ElementBase& e);
bool SameColor(const ElementPtr& a, const ElementPtr& b);
// The first element of the defined context when it is a shape.
ShapePtr ContextShape();
// Sets the source as the definition's shape and answers whether the selected
// context fits it.
bool ContextFits(ComboDefinitionShape& definition, const ShapePtr& source);
// The four last taps are distinct lengths, equal within 0.5, of one colour,
// and exactly the four lengths on the context shape's border.
bool FourEqualBorderLengths(const Nodes& nodes);
// Some polygon has a side at the place of each length, no side serving twice.
bool SidesFitLengths(const std::vector<Polygon>& polygons, const std::vector<ElementPtr>& lengths);
// A new shape of the named class on the corners (state Constructed), or none
// when the class is not an element class of this build.
ShapePtr MakeShape(std::string_view className, const std::vector<Vector2>& corners);
bool IsExactly(const ElementPtr& e, std::string_view className);
// A quadrilateral proof's two shapes on the first four corners: the new shape of
// the target class, and the board's shape found at that place by a probe of the
// probe class (of exactly that class when sameType), when it is of one of the
// source classes. Neither draws its face. None with fewer than four corners,
// without a board, or without such a shape.
struct QuadMorph {
    ShapePtr source;
    ShapePtr target;
};
std::optional<QuadMorph> FindQuadToMorph(const std::vector<Vector2>& corners, std::string_view targetClass,
                                         std::string_view probeClass, bool sameType,
                                         std::initializer_list<std::string_view> sourceClasses);
// The proof's tint from the last node's colour.
Platform::Core::Color TintOf(const Nodes& nodes);
// Restarts the selection feedback of the k last nodes, last first.
void RestartSelections(const Nodes& nodes, std::size_t k);
// A triangle proof's two shapes on the first three corners: the board's shape at
// that place (any class), and the new equilateral triangle there, when the board
// holds none yet. None otherwise.
struct TriangleMorph {
    ShapePtr source;
    std::shared_ptr<Elements::ElementShapeTriEquil> target;
};
std::optional<TriangleMorph> FindTriangleToEquilateral(const std::vector<Vector2>& corners);
// The running morph already goes to a shape of the target's class at its place.
bool MorphsTo(const Actions::ActionMorphingShape& running, const Elements::ElementShapeBase& target);
// The common morph step: none when the proof is already under way on the same
// target; a running morph from the source completes its goal and takes the new
// target; otherwise a new morph goes to the main timeline and the registry.
// False when the proof was already under way: the caller stops there.
[[nodiscard]] bool StartOrUpgradeMorph(const ShapePtr& source, const ShapePtr& target, const Nodes& nodes);
// Lightning over the target's lengths for 3 s, replacing an older one over them.
void ThunderOverTarget(const Elements::ElementShapeBase& target);
// Reports the rule with the k last elements and the result to the hints.
void NotifyRule(const char* rule, const Nodes& nodes, std::size_t k, const ElementPtr& result);

} // namespace Mirabon::Zovudedu::Core::Proofs::LengthProof
