#include "game/levels/hints/HelpPlayer.h"

#include "game/elements/ElementBase.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementKind.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboGoalManager.h"
#include "game/proofs/ComboManager.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Mirabon::Zovudedu::Core::Levels {

using Elements::ElementKind;
using Elements::EltKind;

namespace {

using ElementPtr = HelpPlayer::ElementPtr;
using ElementList = HelpPlayer::ElementList;

// The board as the hints see it, taken once per question so that a walk over
// every step does not rebuild it: the carriers' pieces are what was drawn on
// them, so they are part of it.
ElementList BoardElements()
{
    auto* graph = LevelController::GetGraphMgr();
    return graph != nullptr ? graph->GetFullElements(true) : ElementList{};
}

// An element of the same class at the same place. A level's outline of what must
// still be built (Target, Target2) is not on the board yet, and a proved shape is
// not the plain one it replaces at the same place, or every step of a level would
// count as done before the child has made any of it.
ElementPtr FindOnBoard(const ElementList& board, const ElementPtr& elt)
{
    using State = Elements::ElementBase::State;
    if (!elt) {
        return nullptr;
    }
    for (const auto& item : board) {
        if (!item || item->m_State == State::Target || item->m_State == State::Target2) {
            continue;
        }
        if (ElementKind::SameClass(*item, *elt) && elt->IsSamePlace(item.get())) {
            return item;
        }
    }
    return nullptr;
}

// Every element has an equal one on the board, and among those the lengths
// share one length group (lengths equal in place but not proved equal differ)
// and the angles one whole value.
bool AllOnBoard(const ElementList& wanted, const ElementList& board)
{
    std::optional<int> group;
    std::optional<int> angle;
    for (const auto& elt : wanted) {
        const ElementPtr found = FindOnBoard(board, elt);
        if (!found) {
            return false;
        }
        if (ElementKind::Is(*found, EltKind::Length)) {
            if (group && *group != found->m_GroupID) {
                return false;
            }
            group = found->m_GroupID;
        } else if (ElementKind::Is(*found, EltKind::Angle)) {
            const auto& a = static_cast<const Elements::ElementAngleBase&>(*found);
            const int value = static_cast<int>(std::abs(a.m_AngleValue));
            if (angle && *angle != value) {
                return false;
            }
            angle = value;
        }
    }
    return true;
}

// The level still shows the element as an outline to build: a construction goal
// is no proof goal, yet the step that draws it is wanted.
bool IsGoalOnBoard(const ElementList& board, const ElementPtr& elt)
{
    return std::any_of(board.begin(), board.end(), [&](const ElementPtr& item) {
        return item && item->IsTarget() && ElementKind::SameClass(*item, *elt) && elt->IsSamePlace(item.get());
    });
}

bool TutorialBlocks()
{
    return HelpManager::TutoActive();
}

} // namespace

void HelpPlayer::Init(const std::vector<RulePtr>* steps)
{
    if (steps == nullptr) {
        return;
    }
    rules.clear();
    for (const auto& step : *steps) {
        if (step) {
            rules.push_back(step);
        }
    }
    doneRules.assign(rules.size(), false);
}

bool HelpPlayer::HpRuleDone(const HelpRule& rule)
{
    return HpRuleDone(rule, BoardElements());
}

bool HelpPlayer::HpRuleDone(const HelpRule& rule, const ElementList& board)
{
    if (rule.name == "FusionMacaron") {
        auto* graph = LevelController::GetGraphMgr();
        if (graph == nullptr || !graph->elementMacaronManager) {
            return false;
        }
        Elements::ElementMacaronManager::LineList lines;
        for (const auto& elt : rule.elements) {
            if (!elt || !ElementKind::Is(*elt, EltKind::Macaron)) {
                continue;
            }
            auto line = graph->GetLineFromMacaron(static_cast<const Elements::ElementMacaron&>(*elt));
            if (!line) {
                return false;
            }
            lines.push_back(std::move(line));
        }
        return !lines.empty() && graph->elementMacaronManager->LinesGetSameMacaron(lines);
    }
    return AllOnBoard(rule.elements, board);
}

void HelpPlayer::UpdateRuleDone()
{
    if (TutorialBlocks()) {
        return;
    }
    if (rules.empty()) {
        return;
    }
    const ElementList board = BoardElements();
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (!doneRules[i] && HpRuleDone(*rules[i], board)) {
            doneRules[i] = true;
        }
    }
    ComputeRuleIsUseLess(board);
}

void HelpPlayer::ComputeRuleIsUseLess()
{
    ComputeRuleIsUseLess(BoardElements());
}

void HelpPlayer::ComputeRuleIsUseLess(const ElementList& onBoard)
{
    const Proofs::ComboGoalManager* goals = nullptr;
    if (auto* board = LevelController::instance; board != nullptr && board->comboManager) {
        goals = board->comboManager->goalManager.get();
    }
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (doneRules[i] || rules[i]->elements.size() != 1 || !rules[i]->elements[0]) {
            continue;
        }
        const ElementPtr& product = rules[i]->elements[0];
        if ((goals != nullptr && goals->IsGoalTypePresent(product->GetClassName())) ||
            IsGoalOnBoard(onBoard, product)) {
            continue;
        }
        const ElementList lookFor{product};
        bool needed = false;
        for (std::size_t j = 0; j < rules.size() && !needed; ++j) {
            if (j == i || doneRules[j]) {
                continue;
            }
            needed = Elements::ElementBase::EltListComparaisonSamePlace(false, rules[j]->startElements, lookFor) ||
                     Elements::ElementBase::EltListComparaisonSamePlace(false, rules[j]->elements, lookFor);
        }
        if (!needed) {
            doneRules[i] = true;
        }
    }
}

std::string HelpPlayer::GetNextRule(RulePtr& next)
{
    if (rules.empty()) {
        return std::string(EmptyHelpRecord);
    }
    UpdateRuleDone();
    const ElementList board = BoardElements();
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (doneRules[i] || rules[i]->startElements.empty()) {
            continue;
        }
        if (AllOnBoard(rules[i]->startElements, board)) {
            next = rules[i];
            return rules[i]->name;
        }
    }
    const bool allDone = std::all_of(doneRules.begin(), doneRules.end(), [](bool done) { return done; });
    return std::string(allDone ? LevelDone : HelpRecordProblem);
}

std::string HelpPlayer::GetNextRuleName()
{
    RulePtr scratch;
    return GetNextRule(scratch);
}

std::vector<std::string> HelpPlayer::GetLRuleUsedToResolveLevel() const
{
    std::vector<std::string> names;
    for (const auto& rule : rules) {
        if (std::find(names.begin(), names.end(), rule->name) == names.end()) {
            names.push_back(rule->name);
        }
    }
    return names;
}

void HelpPlayer::ValidateRule(const std::string& rule, const ElementList& elements)
{
    if (TutorialBlocks()) {
        return;
    }
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const HelpRule& step = *rules[i];
        if (doneRules[i] || step.name != rule || step.elements.size() != elements.size()) {
            continue;
        }
        const bool matches = std::all_of(step.elements.begin(), step.elements.end(), [&](const ElementPtr& produced) {
            return produced && std::any_of(elements.begin(), elements.end(), [&](const ElementPtr& given) {
                       return given && produced->IsSamePlace(given.get());
                   });
        });
        if (matches) {
            doneRules[i] = true;
            return;
        }
    }
}

void HelpPlayer::ApplyNextRule()
{
    RulePtr next;
    const std::string answer = GetNextRule(next);
    Platform::Core::Log("HelpPlayer : " + answer);
    auto* board = LevelController::instance;
    auto* graph = LevelController::GetGraphMgr();
    if (!next || graph == nullptr) {
        return;
    }
    for (const auto& produced : next->elements) {
        if (!produced) {
            continue;
        }
        auto elt = produced->Clone();
        if (ElementKind::Is(*elt, EltKind::Shape) || ElementKind::Is(*elt, EltKind::Length)) {
            // The record's shape or length takes the place of the board's equal
            // one, with the record's properties.
            if (auto same = graph->FindIfEltAlreadyExistAndGetEltNoLine(elt, true)) {
                graph->RemoveElt(same);
            }
        }
        graph->AddElt(elt, 0, {}, true, true);
        elt->m_DrawElt = true;
        if (board != nullptr && board->comboManager && board->comboManager->goalManager) {
            board->comboManager->goalManager->CheckCompleteGoalAuto(elt);
        }
        UpdateRuleDone();
    }
}

} // namespace Mirabon::Zovudedu::Core::Levels
