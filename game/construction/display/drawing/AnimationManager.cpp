#include "game/construction/display/drawing/AnimationManager.h"

#include "game/construction/display/input/InputRuleManager.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementKind.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinLineBase.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/effects/drawing/ActionDrawLine3.h"

#include "platform/core/Time.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace Mirabon::Zovudedu::Core::Display {

using Elements::ElementBase;
using Elements::ElementKind;
using Elements::EltKind;

namespace {

bool SkinWantsParticles(const ElementBase& element)
{
    const auto* skin = dynamic_cast<const Skins::SkinLineBase*>(element.m_SkinBase.get());
    return skin != nullptr && skin->DrawLineWithParticle();
}

float PieceSeconds(Platform::Core::Vector2 p1, Platform::Core::Vector2 p2, float speed)
{
    const float length = Platform::Core::Vector2::Distance(p1, p2);
    return speed > 0.0f ? std::min(length / speed, AnimationManager::MaxPieceSeconds)
                        : AnimationManager::MaxPieceSeconds;
}

// The lines of the element list (those no carrier took) that may be at the place
// of one of the carrier's pieces: both ends near its support line. A piece ends
// at the carrier's points, each within 0.3 of the support, and the same place is
// within a unit of either end. Written into the given list; false when the graph
// cannot list them.
bool LinesBesidePieces(const Elements::ElementGraphManager& graph, const Elements::ElementCargoLine& cargo,
                       std::vector<const ElementBase*>& lines)
{
    lines.clear();
    const auto& held = graph.NonPoints();
    // Kinds are read beside the list: most of the others are circles, left unread.
    const auto& kinds = graph.NonPointKinds();
    const auto* others = graph.NonCarrierPositions();
    if (others == nullptr) {
        return false;
    }
    constexpr float reach = 4.0f;
    const auto& support = cargo.m_LineSupport;
    for (const std::uint32_t i : *others) {
        if (!ElementKind::Has(kinds[i], EltKind::LineBase)) {
            continue;
        }
        const ElementBase& e = *held[i];
        const auto& line = static_cast<const Elements::ElementLineBase&>(e);
        if (!support || Platform::Core::Vector2::Distance(support->m_P1, support->m_P2) == 0.0f ||
            (Elements::ElementFunction::LineTouchPnt(line.m_P1, support->m_P1, support->m_P2, reach) &&
             Elements::ElementFunction::LineTouchPnt(line.m_P2, support->m_P1, support->m_P2, reach))) {
            lines.push_back(&e);
        }
    }
    return true;
}

// Whether one of them is of the element's class at its place.
bool AnyAtPlace(const std::vector<const ElementBase*>& lines, const ElementBase& element)
{
    return std::any_of(lines.begin(), lines.end(), [&element](const ElementBase* line) {
        return ElementKind::SameClass(*line, element) && element.IsSamePlace(line);
    });
}

} // namespace

AnimationManager::AnimationManager(Levels::LevelController* owner) : levelController(owner) {}

void AnimationManager::RemovePnt(Vector2 pos)
{
    std::erase_if(*points, [pos](Vector2 p) { return p.x == pos.x && p.y == pos.y; });
}

const std::vector<AnimationManager::PointPtr>* AnimationManager::GetLPntFromID(const std::string& id) const
{
    const auto it = crossedPointsMap.find(id);
    return it != crossedPointsMap.end() ? &it->second : nullptr;
}

void AnimationManager::AddPntToL(const std::string& id, const PointPtr& point)
{
    crossedPointsMap[id].push_back(point);
}

void AnimationManager::RemoveLPnt(const std::string& id)
{
    crossedPointsMap.erase(id);
}

void AnimationManager::InitStash()
{
    serialAction = std::make_shared<Actions::ActionSerie>();
    stashedElements.emplace();
}

void AnimationManager::StashAnimation(const ElementPtr& element)
{
    if (!stashedElements || !element) {
        return;
    }
    for (const auto& e : *stashedElements) {
        if (e && e->IsSamePlace(element.get())) {
            return;
        }
    }
    stashedElements->push_back(element);
}

void AnimationManager::PlayStash()
{
    if (serialAction) {
        Speed = 1000.0f;
    }
}

std::string AnimationManager::NextAnimationId()
{
    // Written in one buffer: the time, "#", the serial number.
    char text[64];
    const float now = static_cast<float>(Platform::Core::Time::realtimeSinceStartup());
    char* end = std::to_chars(text, text + 32, now).ptr;
    *end++ = '#';
    end = std::to_chars(end, text + sizeof text, ++m_Serial).ptr;
    return std::string(text, end);
}

void AnimationManager::GenerateAction(const ElementPtr& element)
{
    if (levelController == nullptr || !levelController->actionManager) {
        return;
    }
    levelController->actionManager->Add(GenerateAction_LL(element));
}

std::shared_ptr<Actions::ActionBase> AnimationManager::GenerateAction_LL(const ElementPtr& element)
{
    const std::string id = NextAnimationId();
    Elements::ElementGraphManager* graph =
        levelController != nullptr ? levelController->elementGraphManager.get() : nullptr;
    const bool straight = element && ElementKind::Is(*element, EltKind::LineBase);
    std::shared_ptr<Elements::ElementCargoLine> cargo;
    if (straight && graph != nullptr) {
        auto holder = graph->GetCargoFromElt(element.get());
        if (holder && ElementKind::Is(*holder, EltKind::CargoLine)) {
            cargo = std::static_pointer_cast<Elements::ElementCargoLine>(std::move(holder));
        }
    }
    // The graph's first element of a piece's class at its place is the piece
    // itself, unless a line of the element list is there: the slots of two
    // carriers, or of one, never share both ends, as those are distinct points
    // of the graph, and a carrier's goal lines follow its slots. A line on a
    // carrier without goal lines, with none of the list at its place, can only be
    // at the place of one of its pieces, which are all hidden below. Neither then
    // needs a search of the graph.
    const std::vector<const ElementBase*>* beside =
        cargo && LinesBesidePieces(*graph, *cargo, m_Beside) ? &m_Beside : nullptr;
    const bool piecesFirst = beside && cargo->AppendedTargetCount() == 0 && !AnyAtPlace(*beside, *element);
    const bool circle = element && ElementKind::Is(*element, EltKind::Circle);
    ElementPtr same;
    if (graph != nullptr && element && !piecesFirst) {
        same = graph->FindIfEltAlreadyExistAndGetElt(element, true);
        if (same) {
            same->m_DrawElt = false;
        }
    }
    // The slots a line on a carrier covers, in its own direction: the sequence
    // is sized for their draw-ons and the closing step.
    int from = 0;
    int to = 0;
    bool invert = false;
    const auto* stroke = straight ? static_cast<const Elements::ElementLineBase*>(element.get()) : nullptr;
    const int count = cargo && cargo->FindTwoPointInterval(*stroke, from, to, invert) ? to - from : 0;
    auto serie = std::make_shared<Actions::ActionSerie>(static_cast<std::size_t>(std::max(count, 1)) + 1);
    // Appends one draw-on to the sequence.
    const auto drawOn = [this, &id, &serie](const ElementPtr& target, const ElementPtr* held, float seconds,
                                            bool forward, bool particles, bool grouped) {
        // A grouped draw-on reads the planner's own list object.
        auto list = grouped ? points : nullptr;
        auto action = held != nullptr
                          ? std::make_shared<Actions::ActionDrawLine3>(levelController, target, *held, seconds, forward,
                                                                       particles, std::move(list))
                          : std::make_shared<Actions::ActionDrawLine3>(levelController, target, seconds, forward,
                                                                       particles, std::move(list));
        if (grouped) {
            action->m_FrameID = id;
        }
        serie->AddAction(std::move(action));
    };

    if (straight) {
        auto& line = static_cast<Elements::ElementLineBase&>(*element);
        const bool particles = SkinWantsParticles(line);
        if (cargo) {
            // The slots read in place.
            const Vector2 along = line.m_P2 - line.m_P1;
            for (int k = 0; k < count; ++k) {
                const ElementPtr& slot = cargo->m_LSubElt[static_cast<std::size_t>(invert ? to - 1 - k : from + k)];
                if (!slot || !ElementKind::Is(*slot, EltKind::LineBase)) {
                    continue; // an empty slot has nothing to draw
                }
                auto& piece = static_cast<Elements::ElementLineBase&>(*slot);
                piece.m_DrawElt = false;
                const Vector2 dir = piece.m_P2 - piece.m_P1;
                const bool forward = dir.x * along.x + dir.y * along.y > 0.0f;
                const bool first = beside && !AnyAtPlace(*beside, piece);
                drawOn(slot, first ? &slot : nullptr, PieceSeconds(piece.m_P1, piece.m_P2, Speed), forward, particles,
                       true);
            }
        } else {
            const float seconds = PieceSeconds(line.m_P1, line.m_P2, Speed);
            const bool forward = line.m_P2 != line.m_P1;
            const bool reaches = element->IsExactly<Elements::ElementLineHalf>() && forward;
            if (reaches) {
                line.m_P2 = line.m_P2 + (line.m_P2 - line.m_P1).normalized() * HalfLineReach;
            }
            // Once reached out, the half-line is at another place than the one searched.
            drawOn(element, reaches || graph == nullptr ? nullptr : &same, seconds, forward, particles, false);
        }
    } else if (circle) {
        // The graph is not changed after the search above.
        drawOn(element, graph != nullptr ? &same : nullptr, CircleSeconds, InputRuleManager::forward,
               SkinWantsParticles(*element), true);
    }

    auto closing = std::make_shared<Actions::ActionDelegate>();
    Levels::LevelController* board = levelController;
    closing->StartActionEvent.Add([this, board, id] {
        AnimationManager* planner = board != nullptr && board->animationManager ? board->animationManager.get() : this;
        planner->RemoveLPnt(id);
        if (planner->onAnimationEnd) {
            // A copy: the handler may replace itself.
            const Func handler = planner->onAnimationEnd;
            handler();
        }
    });
    serie->AddAction(closing);
    return serie;
}

} // namespace Mirabon::Zovudedu::Core::Display
