#include "game/construction/display/AnimationManager.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/levels/LevelController.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Display {

using Elements::ElementBase;
using Elements::ElementPoint;
using State = ElementBase::State;

void AnimationManager::RemovePnt(Vector2 pos)
{
    std::erase_if(points, [pos](Vector2 p) { return p.x == pos.x && p.y == pos.y; });
}

void AnimationManager::StashAnimation(const ElementPtr& element)
{
    if (!element) {
        return;
    }
    for (const auto& e : m_LStash) {
        if (e && e->IsSamePlace(element.get())) {
            return;
        }
    }
    m_LStash.push_back(element);
}

void AnimationManager::GenerateAction(const ElementPtr& element)
{
    auto* level = Levels::LevelController::instance;
    if (!element || level == nullptr || !level->actionManager) {
        return;
    }
    std::vector<ElementPtr> shown{element};
    if (level->elementGraphManager) {
        if (auto same = level->elementGraphManager->FindIfEltAlreadyExistAndGetElt(element, true); same && same != element) {
            shown.push_back(same);
        }
    }
    for (const auto& e : shown) {
        e->m_DrawElt = false;
    }
    auto action = std::make_shared<Actions::ActionDelegate>();
    const std::vector<Vector2> pending = points;
    action->DoActionEvent.Add([shown, pending]() {
        for (const auto& e : shown) {
            e->m_DrawElt = true;
        }
        auto* board = Levels::LevelController::instance;
        if (board == nullptr || !board->elementGraphManager) {
            return false;
        }
        // Each goal point once, however many list entries resolve to it.
        std::vector<std::shared_ptr<ElementPoint>> handled;
        for (Vector2 pos : pending) {
            for (const auto& p : board->elementGraphManager->GetLPoint()) {
                if (Vector2::Distance(p->m_Pos, pos) >= 2.0f ||
                    std::find(handled.begin(), handled.end(), p) != handled.end()) {
                    continue;
                }
                handled.push_back(p);
                p->m_DrawElt = true;
                if (p->GetState() == State::Target) {
                    p->SetState(State::Target2, true);
                } else if (p->GetState() == State::Target2) {
                    p->SetState(State::TargetComplete, true);
                    p->SetMinimized(true);
                }
            }
        }
        return false;
    });
    level->actionManager->Add(action);
}

} // namespace Mirabon::Zovudedu::Core::Display
