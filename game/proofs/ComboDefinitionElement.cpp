/*
 * Gives the feedback for a tap on a length, an angle or a marker. ShowInput ignores lists whose
 * last element is of another kind; otherwise it reports the run to the goals, starts a selection
 * action on the last node and replays those of the earlier nodes in the run. The action is kept
 * both on its node, for replaying, and in the bank's contextActions, for cancelling. Markers are
 * grouped by group ID, lengths and angles by colour, and a change of colour restarts the tapped
 * sequence.
 */
#include "game/proofs/ComboDefinitionElement.h"

#include "game/elements/ElementKind.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionPlaySound.h"
#include "game/foundation/utilities/EqualityUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/definitions/ActCbSelectLength.h"
#include "game/proofs/effects/markers/ActionHighlightMacaron.h"

#include <algorithm>
#include <string>

namespace Mirabon::Zovudedu::Core::Proofs {

using Elements::ElementKind;
using Elements::EltKind;

namespace {

// Null is of no kind, which lets callers test an element before reading its fields. Any T other
// than the length and angle classes is tested as a marker, so a further kind needs its own branch
// here.
template <class T>
bool IsKind(const Elements::ElementBase* e)
{
    if (e == nullptr) {
        return false;
    }
    if constexpr (std::is_same_v<T, Elements::ElementLength>) {
        return ElementKind::Is(*e, EltKind::Length);
    } else if constexpr (std::is_same_v<T, Elements::ElementAngleBase>) {
        return ElementKind::Is(*e, EltKind::Angle);
    } else {
        return ElementKind::Is(*e, EltKind::Macaron);
    }
}

// Null without a level or without its action manager; callers then skip the timeline.
Actions::ActionManager* MainTimeline()
{
    auto* level = Levels::LevelController::instance;
    return level != nullptr ? level->actionManager.get() : nullptr;
}

void Chime(int index)
{
    if (auto* timeline = MainTimeline()) {
        timeline->Add(
            std::make_shared<Actions::ActionPlaySound>("Sounds/PointSounds/a" + std::to_string(index), 1.0f, 0.0f));
    }
}

// Angles carry their display colour separately from m_HSV, so comparing m_HSV directly would judge
// angle runs by the wrong value.
std::optional<Utilities::HSV> ColorOf(const Elements::ElementBase& e)
{
    if (ElementKind::Is(e, EltKind::Angle)) {
        return static_cast<const Elements::ElementAngleBase&>(e).GetHSVAngle();
    }
    return e.m_HSV;
}

void Start(const std::shared_ptr<Actions::ActCbSelectBase>& action, ComboInputManager::ComboNode& node)
{
    if (auto* timeline = MainTimeline()) {
        timeline->Add(action);
    }
    // Registered even when there is no timeline, so cancelling and replaying find the action
    // either way.
    ComboDefinitionBank::contextActions.push_back(action);
    node.actionSelect = action;
}

} // namespace

template <class T>
int ComboDefinitionElement<T>::RunLength(const Nodes& nodes)
{
    if (nodes.empty() || !IsKind<T>(nodes.back()->element.get())) {
        return 0;
    }
    int count = 1;
    // With a single node the start index is -1, so the loop is skipped and the run is 1. The
    // signed index is needed for this and for counting down past 0.
    for (int i = static_cast<int>(nodes.size()) - 2; i >= 0; --i) {
        const auto& e = nodes[static_cast<std::size_t>(i)]->element;
        bool differs = true;
        // An element tapped twice counts once: for B, C, B the last B and C give 2, and the first
        // B ends the run.
        for (std::size_t j = static_cast<std::size_t>(i) + 1; j < nodes.size(); ++j) {
            differs = differs && nodes[j]->element != e;
        }
        // The kind test precedes the group test because it also rejects null. Comparing with the
        // next node is enough, as that node already matched the last one: groups 1, 2, 2 give a
        // run of 2.
        if (!differs || !IsKind<T>(e.get()) ||
            e->m_GroupID != nodes[static_cast<std::size_t>(i) + 1]->element->m_GroupID) {
            break;
        }
        ++count;
    }
    return count;
}

template <class T>
void ComboDefinitionElement<T>::ShowInput(Nodes& nodes)
{
    if (nodes.empty() || !IsKind<T>(nodes.back()->element.get())) {
        return;
    }
    // A copy of the pointer, not a reference into the list, so the node and its element survive
    // the reset of the input further down.
    const auto lastNode = nodes.back();
    const auto& last = lastNode->element;
    auto* combo = ComboManager::instance;
    if (combo != nullptr && combo->goalManager) {
        // Goals are told before any colour change can reset the input, so they get the run length
        // of the full list.
        combo->goalManager->ComputeGoalComplete(last, RunLength(nodes), true);
    }

    if constexpr (std::is_same_v<T, Elements::ElementMacaron>) {
        indexToPlay = 0;
        Start(std::make_shared<Actions::ActionHighlightMacaron>(last), *lastNode);
        for (int i = static_cast<int>(nodes.size()) - 2; i >= 0; --i) {
            const auto& node = nodes[static_cast<std::size_t>(i)];
            if (!IsKind<T>(node->element.get()) || node->element->m_GroupID != last->m_GroupID) {
                break;
            }
            if (node->actionSelect) {
                node->actionSelect->RestartSelection();
            }
            // Counts the earlier markers of the run, so the first tap plays a1, the fourth a4, and
            // the fifth wraps to 4 % 4 + 1 = a1.
            ++indexToPlay;
        }
        Chime(indexToPlay % 4 + 1);
    } else {
        Start(std::make_shared<Actions::ActCbSelectLength>(last, 3.0f, 1), *lastNode);
        const auto colour = ColorOf(*last);
        for (int i = static_cast<int>(nodes.size()) - 2; i >= 0; --i) {
            const auto& node = nodes[static_cast<std::size_t>(i)];
            if (Utilities::EqualityUtility::AreSameHSV(ColorOf(*node->element), colour)) {
                if (node->actionSelect) {
                    node->actionSelect->RestartSelection();
                }
                continue;
            }
            // Another colour starts a new run with the last element alone.
            indexToPlay = 0;
            // Covers the nodes from the mismatch back to the first; the last node's new action is
            // outside this range and keeps running.
            for (int k = i; k >= 0; --k) {
                if (const auto& select = nodes[static_cast<std::size_t>(k)]->actionSelect) {
                    select->Abort();
                }
            }
            if (combo != nullptr && combo->inputManager) {
                combo->inputManager->ResetInputNode();
                combo->inputManager->AddNode(lastNode);
            }
            Chime(1);
            // Leaves at once, since the input has been rebuilt and the list must not be walked any
            // further.
            return;
        }
        // Unlike markers, this chime does not wrap: from the fourth node on it stays at a4.
        Chime(std::min(static_cast<int>(nodes.size()), 4));
    }
}

// The member bodies live in this source file, so each kind used elsewhere must be instantiated
// here or linking fails.
template class ComboDefinitionElement<Elements::ElementLength>;
template class ComboDefinitionElement<Elements::ElementAngleBase>;
template class ComboDefinitionElement<Elements::ElementMacaron>;

} // namespace Mirabon::Zovudedu::Core::Proofs
