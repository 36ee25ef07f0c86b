/*
 * Builds the timed sequences that draw elements on. GenerateAction queues on the board's action
 * manager what GenerateAction_LL builds: draw-on steps for a line, its carrier's pieces or a
 * circle, then a closing step. Grouped draw-ons share one id and the planner's point list, and
 * points filed under that id stay in crossedPointsMap until the closing step erases them.
 * InitStash must run before StashAnimation or PlayStash has any effect.
 */
#include "game/construction/display/AnimationManager.h"

#include "game/construction/display/InputRuleManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementKind.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinLineBase.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/levels/LevelController.h"
#include "game/proofs/effects/ActionDrawLine3.h"

#include "platform/core/Time.h"

#include <algorithm>
#include <charconv>

namespace Mirabon::Zovudedu::Core::Display {

using Elements::ElementBase;
using Elements::EltKind;
using Elements::ElementKind;

namespace {

// False also when the element has no skin or its skin is not a line skin.
bool SkinWantsParticles(const ElementBase& element)
{
    const auto* skin = dynamic_cast<const Skins::SkinLineBase*>(element.m_SkinBase.get());
    return skin != nullptr && skin->DrawLineWithParticle();
}

// Time is length over speed, capped: 300 units at speed 1000 take 0.3 seconds, or MaxPieceSeconds
// if that is less. A speed of zero or below takes the cap, which also avoids the division.
float PieceSeconds(Platform::Core::Vector2 p1, Platform::Core::Vector2 p2, float speed)
{
    const float length = Platform::Core::Vector2::Distance(p1, p2);
    return speed > 0.0f ? std::min(length / speed, AnimationManager::MaxPieceSeconds) : AnimationManager::MaxPieceSeconds;
}

} // namespace

AnimationManager::AnimationManager(Levels::LevelController* owner) : levelController(owner) {}

void AnimationManager::RemovePnt(Vector2 pos)
{
    // Coordinates are compared exactly, without tolerance, so the caller must pass the very values
    // that were stored.
    std::erase_if(*points, [pos](Vector2 p) { return p.x == pos.x && p.y == pos.y; });
}

// Null for an unknown id, and no list is created by asking. The pointer leads into the map, so it
// must not be kept past RemoveLPnt for that id.
const std::vector<AnimationManager::PointPtr>* AnimationManager::GetLPntFromID(const std::string& id) const
{
    const auto it = crossedPointsMap.find(id);
    return it != crossedPointsMap.end() ? &it->second : nullptr;
}

void AnimationManager::AddPntToL(const std::string& id, const PointPtr& point)
{
    // The first point of an id creates its list.
    crossedPointsMap[id].push_back(point);
}

void AnimationManager::RemoveLPnt(const std::string& id) { crossedPointsMap.erase(id); }

void AnimationManager::InitStash()
{
    // Calling this again starts over with a new sequence and an empty stash.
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
    // The higher speed shortens draw-ons built afterwards; durations already computed stay as they
    // are.
    if (serialAction) {
        Speed = 1000.0f;
    }
}

// The serial number keeps ids distinct when the clock has not moved: two calls at 12.5 seconds may
// give 12.5#7 and 12.5#8.
std::string AnimationManager::NextAnimationId()
{
    char text[32];
    const float now = static_cast<float>(Platform::Core::Time::realtimeSinceStartup());
    // to_chars writes no terminating zero, so the string is built from the returned end.
    const auto end = std::to_chars(text, text + sizeof text, now).ptr;
    return std::string(text, end) + "#" + std::to_string(++m_Serial);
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
    if (graph != nullptr && element) {
        // The graph may hold an equal element as a separate object; left visible, it would show
        // the finished shape before the draw-on.
        if (const auto same = graph->FindIfEltAlreadyExistAndGetElt(element, true)) {
            same->m_DrawElt = false;
        }
    }
    auto serie = std::make_shared<Actions::ActionSerie>();
    // The id is captured by reference, so this helper must not outlive the call; each action gets
    // its own copy.
    const auto drawOn = [this, &id](const ElementPtr& target, float seconds, bool forward, bool particles,
                                    bool grouped) {
        auto action = std::make_shared<Actions::ActionDrawLine3>(levelController, target, seconds, forward, particles,
                                                                 nullptr);
        if (grouped) {
            action->m_FrameID = id;
            action->SetLPnt(points);
        }
        return action;
    };

    if (element && ElementKind::Is(*element, EltKind::LineBase)) {
        auto& line = static_cast<Elements::ElementLineBase&>(*element);
        const bool particles = SkinWantsParticles(line);
        // A carrier that is not a line carrier gives null here, and the line is then drawn as a
        // whole.
        const auto cargo = graph != nullptr ? std::dynamic_pointer_cast<Elements::ElementCargoLine>(
                                                  graph->GetCargoFromElt(element.get()))
                                            : nullptr;
        if (cargo) {
            const Vector2 along = line.m_P2 - line.m_P1;
            for (const auto& piece : cargo->GetSubElt(line)) {
                piece->m_DrawElt = false;
                const Vector2 dir = piece->m_P2 - piece->m_P1;
                // The sign of the dot product tells whether a piece runs with the line. For a line
                // along (10, 0), a piece from (6, 0) to (2, 0) gives -40, so forward is false;
                // perpendicular or zero-length pieces give false too.
                const bool forward = dir.x * along.x + dir.y * along.y > 0.0f;
                serie->AddAction(drawOn(piece, PieceSeconds(piece->m_P1, piece->m_P2, Speed), forward, particles, true));
            }
        } else {
            // Taken before a half-line is extended below, so the time covers only the distance
            // between its two defining points.
            const float seconds = PieceSeconds(line.m_P1, line.m_P2, Speed);
            const bool forward = line.m_P2 != line.m_P1;
            if (element->IsExactly<Elements::ElementLineHalf>() && forward) {
                // With ends (0, 0) and (3, 4) the direction is (0.6, 0.8), and the second end
                // moves HalfLineReach units along it. Equal ends have no direction, hence the test
                // of forward.
                line.m_P2 = line.m_P2 + (line.m_P2 - line.m_P1).normalized() * HalfLineReach;
            }
            serie->AddAction(drawOn(element, seconds, forward, particles, false));
        }
    } else if (element && ElementKind::Is(*element, EltKind::Circle)) {
        serie->AddAction(drawOn(element, CircleSeconds, InputRuleManager::forward, SkinWantsParticles(*element), true));
    }

    // Added for an element of any kind, even none, so the end callback does not depend on
    // something having been drawn.
    auto closing = std::make_shared<Actions::ActionDelegate>();
    Levels::LevelController* board = levelController;
    // The manager is looked up when the step runs, so one that has since replaced this one on the
    // board is used. The board itself must still exist then.
    closing->StartActionEvent.Add([this, board, id] {
        AnimationManager* planner = board != nullptr && board->animationManager ? board->animationManager.get() : this;
        // Erased before the handler runs, so the handler no longer finds points under this id.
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
