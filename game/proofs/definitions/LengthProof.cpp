/*
 * Supplies the steps that lead a shape proof from tapped nodes to its visible result. The tapped
 * list is cut down to its last elements, their ends become corners, the corners select a source
 * shape on the board and a new target, and the pair feeds a morph with its lightning and rule
 * report. The functions keep no state of their own: they work through the current level's graph
 * and timeline, the selected context and the lists of ComboDefinitionBank, and they check that the
 * level and the context exist before using them.
 */
#include "game/proofs/definitions/LengthProof.h"

#include "game/construction/display/picking/SnapManager.h"
#include "game/elements/ElementFactory.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementKind.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/elements/shapes/ElementShapeTriEquil.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/utilities/EqualityUtility.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/definitions/ActCbSelectBase.h"
#include "game/proofs/effects/goals/ActionMorphingShape.h"
#include "game/proofs/effects/lightning/ActionThunder.h"
#include "game/proofs/effects/lightning/ActionThunderLength.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Core::Proofs::LengthProof {

using Elements::ElementKind;
using Elements::EltKind;

namespace {

// Null when there is no level. The callers here then still register their action in the bank but
// schedule nothing.
Actions::ActionManager* MainTimeline()
{
    auto* level = Levels::LevelController::instance;
    return level != nullptr ? level->actionManager.get() : nullptr;
}

} // namespace

bool ListContainPnt(const std::vector<Vector2>& points, Vector2 p)
{
    for (const Vector2 q : points) {
        // The tolerance is a strict box around each point: (1.0, 2.0) and (1.005, 2.005) count as
        // one point, while a gap of 0.02 on a single axis separates them.
        if (std::fabs(q.x - p.x) < 0.01f && std::fabs(q.y - p.y) < 0.01f) {
            return true;
        }
    }
    return false;
}

Nodes LastNodesReversed(const Nodes& nodes, std::size_t k)
{
    Nodes out;
    // Stops at the shorter of k and the list, so a caller that needs exactly k must check the size
    // itself. With five nodes and k = 2, the indices taken are 4 and 3.
    for (std::size_t i = 0; i < k && i < nodes.size(); ++i) {
        out.push_back(nodes[nodes.size() - 1 - i]);
    }
    return out;
}

std::vector<ElementPtr> LastElements(const Nodes& nodes, std::size_t k)
{
    std::vector<ElementPtr> out;
    for (const auto& node : LastNodesReversed(nodes, k)) {
        // A null element keeps its place, so entry i still belongs to the i-th node from the end
        // and callers must test each entry.
        out.push_back(node->element);
    }
    return out;
}

std::vector<Vector2> GatherCorners(const Nodes& nodes, std::size_t k)
{
    std::vector<Vector2> corners;
    for (const auto& e : LastElements(nodes, k)) {
        // The kind test protects the static cast below. A mixed selection therefore gives fewer
        // corners, which the callers' size checks catch.
        if (!IsLength(e)) {
            continue;
        }
        const auto& length = static_cast<const Elements::ElementLength&>(*e);
        for (const Vector2 p : {length.m_P1, length.m_P2}) {
            // Neighbouring sides share an end, so the eight ends of a quadrilateral's four sides
            // shrink to four corners.
            if (!ListContainPnt(corners, p)) {
                corners.push_back(p);
            }
        }
    }
    return corners;
}

bool IsLength(const ElementPtr& e)
{
    return e && ElementKind::Is(*e, EltKind::Length);
}

std::optional<Utilities::HSV> ColorOf(const Elements::ElementBase& e)
{
    // Angles give their colour through their own accessor; m_HSV serves for the other kinds.
    if (ElementKind::Is(e, EltKind::Angle)) {
        return static_cast<const Elements::ElementAngleBase&>(e).GetHSVAngle();
    }
    return e.m_HSV;
}

bool SameColor(const ElementPtr& a, const ElementPtr& b)
{
    // A missing element on either side answers false, even when both are missing.
    return a && b && Utilities::EqualityUtility::AreSameHSV(ColorOf(*a), ColorOf(*b));
}

ShapePtr ContextShape()
{
    auto* combo = ComboManager::instance;
    if (combo == nullptr || !combo->contextManager) {
        return nullptr;
    }
    const auto& context = *combo->contextManager;
    if (!context.contextDefine || context.currentContextElements.empty()) {
        return nullptr;
    }
    // Only the front element is examined: a shape further back in the context is not found.
    const auto& first = context.currentContextElements.front();
    if (!first || !ElementKind::Is(*first, EltKind::Shape)) {
        return nullptr;
    }
    return std::static_pointer_cast<Elements::ElementShapeBase>(first);
}

bool ContextFits(ComboDefinitionShape& definition, const ShapePtr& source)
{
    // Must be set before the question, because ContextFitWithCombo receives the definition and not
    // the source. It stays set even when the answer is false.
    definition.m_ShapeBase = source;
    auto* combo = ComboManager::instance;
    return combo != nullptr && combo->contextManager && combo->contextManager->ContextFitWithCombo(definition);
}

bool SidesFitLengths(const std::vector<Polygon>& polygons, const std::vector<ElementPtr>& lengths)
{
    for (const auto& sides : polygons) {
        // The flags start afresh for each polygon, so sides taken in a failed attempt do not block
        // the next one. Each length takes the first free side at its place, and two lengths at one
        // place need two such sides. Sides may stay unmatched, and an empty list of lengths fits
        // the first polygon.
        std::vector<bool> used(sides.size(), false);
        bool all = true;
        for (const auto& length : lengths) {
            bool found = false;
            for (std::size_t i = 0; i < sides.size() && !found; ++i) {
                if (!used[i] && sides[i] && sides[i]->IsSamePlace(length.get())) {
                    used[i] = true;
                    found = true;
                }
            }
            if (!found) {
                all = false;
                break;
            }
        }
        if (all) {
            return true;
        }
    }
    return false;
}

ShapePtr MakeShape(std::string_view className, const std::vector<Vector2>& corners)
{
    const auto& types = Elements::ElementFactory::GetTypeMap();
    if (types.find(className) == types.end()) {
        return nullptr;
    }
    auto shape = std::dynamic_pointer_cast<Elements::ElementShapeBase>(Elements::ElementFactory::Create(className));
    if (!shape) {
        return nullptr;
    }
    // Init comes last so that it runs on a shape whose corners, middle and state are already
    // filled in.
    shape->m_LPnt = corners;
    shape->m_Middle = Elements::ElementFunction::ComputeGravityCenter(corners);
    shape->m_State = Elements::ElementBase::State::Constructed;
    shape->Init();
    return shape;
}

bool IsExactly(const ElementPtr& e, std::string_view className)
{
    // Compares the object's own class name and does not follow inheritance, so a square is not
    // accepted where a rectangle is asked for.
    return e && e->GetClassName() == className;
}

std::optional<QuadMorph> FindQuadToMorph(const std::vector<Vector2>& corners, std::string_view targetClass,
                                         std::string_view probeClass, bool sameType,
                                         std::initializer_list<std::string_view> sourceClasses)
{
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (corners.size() < 4 || graph == nullptr) {
        return std::nullopt;
    }
    // Corners beyond the fourth are ignored.
    const std::vector<Vector2> four(corners.begin(), corners.begin() + 4);
    const auto target = MakeShape(targetClass, four);
    const auto probe = MakeShape(probeClass, four);
    if (!target || !probe) {
        return std::nullopt;
    }
    target->m_DrawCharacter = false;
    probe->m_DrawCharacter = false;
    const auto found = graph->FindIfEltAlreadyExistAndGetElt(probe, sameType);
    // A shape at the right place is still refused when its class is not listed. With an empty list
    // of classes, none_of is true and nothing is accepted.
    if (!found || std::none_of(sourceClasses.begin(), sourceClasses.end(),
                               [&found](std::string_view name) { return IsExactly(found, name); })) {
        return std::nullopt;
    }
    return QuadMorph{std::static_pointer_cast<Elements::ElementShapeBase>(found), target};
}

Platform::Core::Color TintOf(const Nodes& nodes)
{
    // White stands in when there is no element to take a colour from. An element without a colour
    // goes through a default HSV instead.
    if (nodes.empty() || !nodes.back()->element) {
        return Platform::Core::Color::white();
    }
    const auto colour = ColorOf(*nodes.back()->element);
    return Actions::ActionThunder::GetColorRGBFromHSV(colour.value_or(Utilities::HSV{}), 1.0f);
}

void RestartSelections(const Nodes& nodes, std::size_t k)
{
    for (const auto& node : LastNodesReversed(nodes, k)) {
        if (node->actionSelect) {
            node->actionSelect->RestartSelection();
        }
    }
}

std::optional<TriangleMorph> FindTriangleToEquilateral(const std::vector<Vector2>& corners)
{
    using Elements::ElementBase;
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (corners.size() < 3 || graph == nullptr) {
        return std::nullopt;
    }
    const auto target = ElementBase::Make<Elements::ElementShapeTriEquil>(corners[0], corners[1], corners[2],
                                                                          ElementBase::State::Constructed);
    const auto probe = ElementBase::Make<Elements::ElementShapeTriBase>(corners[0], corners[1], corners[2],
                                                                        ElementBase::State::Constructed);
    const auto found = graph->FindIfEltAlreadyExistAndGetElt(probe, false);
    // An equilateral triangle already on the board ends the search, so the same result is not
    // proved twice.
    if (!found || graph->FindIfEltAlreadyExist(target, Display::SnapManager::AcceptSnap::NoTarget)) {
        return std::nullopt;
    }
    const auto source = std::dynamic_pointer_cast<Elements::ElementShapeBase>(found);
    if (!source) {
        return std::nullopt;
    }
    return TriangleMorph{source, target};
}

bool MorphsTo(const Actions::ActionMorphingShape& running, const Elements::ElementShapeBase& target)
{
    // Class and outline must both match: a morph to a rectangle on these corners is not yet a
    // morph to the square there.
    return running.m_ShapeTo && running.m_ShapeTo->GetClassName() == target.GetClassName() &&
           Elements::ElementFunction::IsSameArea(running.m_ShapeTo->GetPntShape().value_or(std::vector<Vector2>{}),
                                                 target.GetPntShape().value_or(std::vector<Vector2>{}));
}

bool StartOrUpgradeMorph(const ShapePtr& source, const ShapePtr& target, const Nodes& nodes)
{
    if (const auto running = ComboDefinitionBank::CreateNewMorphAction(target)) {
        if (MorphsTo(*running, *target)) {
            return false;
        }
        // The goal is ended while the morph still has its old destination; only then is the
        // destination replaced. The source argument plays no part here, since a running morph
        // keeps its own start.
        running->EndGoalIfNecessary();
        running->ChangeShapeToTex(target);
        return true;
    }
    auto morph = std::make_shared<Actions::ActionMorphingShape>(source, target, TintOf(nodes));
    if (auto* timeline = MainTimeline()) {
        timeline->Add(morph);
    }
    // Registered even when there is no timeline to run it.
    ComboDefinitionBank::triangleShapeActions.push_back(morph);
    return true;
}

void ThunderOverTarget(const Elements::ElementShapeBase& target)
{
    auto thunder = std::make_shared<Actions::ActionThunderLength>(3.0f, target);
    if (auto* timeline = MainTimeline()) {
        timeline->Add(thunder);
    }
    // The new lightning is built first because its own lengths select the older one to remove. It
    // is registered only afterwards, so this call cannot find and remove it.
    ComboDefinitionBank::KillIfFoundActionThunderFromLength(thunder->GetLLengthBase());
    ComboDefinitionBank::thunderLenghtActions.push_back(thunder);
}

void NotifyRule(const char* rule, const Nodes& nodes, std::size_t k, const ElementPtr& result)
{
    Levels::HelpManager::NotifyRuleExecuted(rule, LastElements(nodes, k), result);
}

bool FourEqualBorderLengths(const Nodes& nodes)
{
    if (nodes.size() < 4) {
        return false;
    }
    // Last tap first.
    const auto e = LastElements(nodes, 4);
    for (std::size_t i = 0; i < 4; ++i) {
        if (!IsLength(e[i])) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            // Comparing each tap with the earlier ones covers all six pairs, so one length tapped
            // twice fails. The earlier entry has already passed the kind test, which makes reading
            // its ID valid.
            if (e[i]->m_ID == e[j]->m_ID) {
                return false;
            }
        }
    }
    auto length = [&e](std::size_t i) { return static_cast<const Elements::ElementLength&>(*e[i]).GetLength(); };
    // The bound is strict: 10.0 and 10.4 pass, 10.0 and 10.5 do not. The negated form also rejects
    // a length that is not a number.
    if (!(std::fabs(length(0) - length(1)) < 0.5f && std::fabs(length(2) - length(3)) < 0.5f &&
          std::fabs(length(3) - length(0)) < 0.5f)) {
        return false;
    }
    if (!SameColor(e[0], e[1]) || !SameColor(e[2], e[3]) || !SameColor(e[0], e[3])) {
        return false;
    }
    const auto shape = ContextShape();
    if (!shape) {
        return false;
    }
    const auto border = shape->GetListLengthOnBorder();
    // With four distinct taps and a border of exactly four lengths, finding each tap on the border
    // shows that the whole border was tapped.
    if (border.size() != 4) {
        return false;
    }
    for (const auto& tapped : e) {
        // This compares pointers, so the tap must be the border's own element and not another one
        // at the same place.
        if (std::find(border.begin(), border.end(), tapped) == border.end()) {
            return false;
        }
    }
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Proofs::LengthProof
