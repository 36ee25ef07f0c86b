/*
 * Turns the last tapped nodes into angles, vertices and bisectors for the proofs to test, and
 * starts the lightning that follows a proof. The readers go through LengthProof::LastElements, so
 * their results run from the last tap backwards. Both lightning functions end in Register, which
 * puts the action on the level's timeline and lists it in ComboDefinitionBank.
 */
#include "game/proofs/definitions/AngleProof.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/ElementKind.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/angles/ElementAngleRight.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/hints/HelpPlayer.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/lightning/ActionThunderAngle.h"

namespace Mirabon::Zovudedu::Core::Proofs::AngleProof {

using Elements::ElementKind;
using Elements::EltKind;

AnglePtr AsAngle(const ElementPtr& e)
{
    // The kind is tested before the static cast, which checks nothing itself; a null or other
    // element gives null.
    return e && ElementKind::Is(*e, EltKind::Angle) ? std::static_pointer_cast<Elements::ElementAngleBase>(e) : nullptr;
}

MacaronPtr AsMacaron(const ElementPtr& e)
{
    return e && ElementKind::Is(*e, EltKind::Macaron) ? std::static_pointer_cast<Elements::ElementMacaron>(e) : nullptr;
}

Vector2 UnitBisector(const Elements::ElementAngleBase& angle)
{
    using F = Elements::ElementFunction;
    // Unit sides first, so that sides of unequal lengths still give the bisector.
    const Vector2 sum = F::Normalize(angle.m_Seg1) + F::Normalize(angle.m_Seg2);
    // Sides (10, 0) and (0, 2) become (1, 0) and (0, 1), giving about (0.71, 0.71). Opposite sides
    // sum to almost nothing, and dividing by that length would give a meaningless direction.
    return sum.magnitude() > 1e-5f ? sum / sum.magnitude() : Vector2::zero();
}

std::vector<AnglePtr> LastAngles(const Nodes& nodes, std::size_t k)
{
    std::vector<AnglePtr> out;
    for (const auto& e : LengthProof::LastElements(nodes, k)) {
        if (auto angle = AsAngle(e)) {
            out.push_back(std::move(angle));
        }
    }
    return out;
}

std::vector<Vector2> Vertices(const Nodes& nodes, std::size_t k)
{
    // May hold fewer than k points, as non-angles are left out and angles sharing a vertex count
    // once.
    std::vector<Vector2> out;
    for (const auto& angle : LastAngles(nodes, k)) {
        if (std::find(out.begin(), out.end(), angle->m_Pnt) == out.end()) {
            out.push_back(angle->m_Pnt);
        }
    }
    return out;
}

bool FourRightAngles(const Nodes& nodes)
{
    if (nodes.size() < 4) {
        return false;
    }
    // The corners of an upright rectangle have bisectors (±0.71, ±0.71), which add up to zero,
    // while four angles facing the same way add up to length 4. Only directions count here, not
    // where the angles lie.
    Vector2 sum = Vector2::zero();
    for (const auto& e : LengthProof::LastElements(nodes, 4)) {
        if (!e || !e->IsExactly<Elements::ElementAngleRight>()) {
            return false;
        }
        sum = sum + UnitBisector(static_cast<const Elements::ElementAngleBase&>(*e));
    }
    return sum.magnitude() < 0.01f;
}

void ToMainTimeline(const std::shared_ptr<Actions::ActionBase>& action)
{
    auto* level = Levels::LevelController::instance;
    if (level != nullptr && level->actionManager) {
        level->actionManager->Add(action);
    }
}

namespace {

void Register(const std::shared_ptr<Actions::ActionThunderAngle>& thunder)
{
    ToMainTimeline(thunder);
    // The older lightning is looked up before the new one is listed; the new one covers the same
    // angles and could otherwise be taken for the old one.
    ComboDefinitionBank::KillIfFoundActionThunderFromAngle(thunder->GetLAngleBase());
    ComboDefinitionBank::thunderAngleActions.push_back(thunder);
}

} // namespace

void ThunderFromFace(const Elements::ElementShapeBase& target, std::vector<AnglePtr> angles)
{
    Register(std::make_shared<Actions::ActionThunderAngle>(3.0f, target.m_RctFace.center(), std::move(angles)));
}

void ThunderOverShape(const Elements::ElementShapeBase& target)
{
    Register(std::make_shared<Actions::ActionThunderAngle>(3.0f, target));
}

void ValidateRuleWhenPlaying(const char* rule, const ElementPtr& target)
{
    // Each pointer is tested before it is followed, so without a level, help manager or player the
    // call does nothing.
    auto* level = Levels::LevelController::instance;
    if (level != nullptr && level->helpManager &&
        level->helpManager->mode == Levels::HelpManager::HelpManagerMode::HpPlay && level->helpManager->player) {
        level->helpManager->player->ValidateRule(rule, {target});
    }
}

} // namespace Mirabon::Zovudedu::Core::Proofs::AngleProof
