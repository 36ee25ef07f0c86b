#pragma once
// The steps that the angle and marker proofs share besides those of the length
// proofs: tapped angle markers, their unit bisectors and vertices, the angle
// lightning that replaces an older one over the same angles, the selected
// context shape checked against a definition, and the hint validation.

#include "game/proofs/definitions/LengthProof.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Actions {
class ActionBase;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementAngleBase;
class ElementMacaron;
}

namespace Mirabon::Zovudedu::Core::Proofs::AngleProof {

using Vector2 = Platform::Core::Vector2;
using Nodes = ComboDefinitionBase::Nodes;
using ElementPtr = LengthProof::ElementPtr;
using ShapePtr = LengthProof::ShapePtr;
using AnglePtr = std::shared_ptr<Elements::ElementAngleBase>;
using MacaronPtr = std::shared_ptr<Elements::ElementMacaron>;

AnglePtr AsAngle(const ElementPtr& e);
MacaronPtr AsMacaron(const ElementPtr& e);
// The two sides' unit directions summed and normalised; the zero vector when the
// sum is not longer than 1e-5.
Vector2 UnitBisector(const Elements::ElementAngleBase& angle);
// The vertices of the k last angles, last first, exact duplicates skipped.
std::vector<Vector2> Vertices(const Nodes& nodes, std::size_t k);
// The angles of the k last nodes, last first (non-angles left out).
std::vector<AnglePtr> LastAngles(const Nodes& nodes, std::size_t k);
// The k last elements are right angles whose unit bisectors cancel out.
bool FourRightAngles(const Nodes& nodes);
using LengthProof::ContextFits;
// The angle lightning on the main timeline, replacing and forgetting an older one
// over the same angles.
void ThunderFromFace(const Elements::ElementShapeBase& target, std::vector<AnglePtr> angles);
void ThunderOverShape(const Elements::ElementShapeBase& target);
// While the hints play, the rule is validated with the target alone.
void ValidateRuleWhenPlaying(const char* rule, const ElementPtr& target);
// Adds the action to the level's main timeline, when there is one.
void ToMainTimeline(const std::shared_ptr<Actions::ActionBase>& action);

} // namespace Mirabon::Zovudedu::Core::Proofs::AngleProof
