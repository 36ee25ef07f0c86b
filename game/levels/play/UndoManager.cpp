#include "game/levels/play/UndoManager.h"

#include "game/elements/ElementBase.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/cargo/ElementCargoBase.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinPntBase.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/levels/play/CoinsWallet.h"
#include "game/levels/play/LevelController.h"

#include "platform/core/Time.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <utility>

namespace Mirabon::Zovudedu::Core::Levels {

using Zovudedu::Display::Buttons::Button;
using Zovudedu::Display::Buttons::ButtonManager;

namespace {

UndoManager::ElementList Flatten(const UndoManager::ElementList& list)
{
    UndoManager::ElementList flat;
    flat.reserve(list.size());
    for (const auto& elt : list) {
        if (const auto* cargo = dynamic_cast<const Elements::ElementCargoBase*>(elt.get())) {
            const auto pieces = cargo->GetLExistingSubElt();
            flat.insert(flat.end(), pieces.begin(), pieces.end());
        } else {
            flat.push_back(elt);
        }
    }
    return flat;
}

// Lengths at the same place differ by their group: a regrouped length is another board.
bool SameGroup(const Elements::ElementBase& a, const Elements::ElementBase& b)
{
    return dynamic_cast<const Elements::ElementLength*>(&a) == nullptr || a.m_GroupID == b.m_GroupID;
}

// The graph's elements, then its lengths, which it keeps apart from them.
UndoManager::ElementList BoardElements(const Elements::ElementGraphManager& graph, bool clone)
{
    const auto* lengths = graph.elementLengthManager.get();
    UndoManager::ElementList list;
    list.reserve(graph.m_LElt.size() + (lengths != nullptr ? lengths->m_LEltLength.size() : 0));
    auto take = [&list, clone](const std::shared_ptr<Elements::ElementBase>& elt) {
        if (elt) {
            list.push_back(clone ? elt->Clone() : elt);
        }
    };
    for (const auto& elt : graph.m_LElt) {
        take(elt);
    }
    if (lengths != nullptr) {
        for (const auto& length : lengths->m_LEltLength) {
            take(length);
        }
    }
    return list;
}

} // namespace

UndoManager::UndoManager(LevelController& owner) : m_LevelController(owner) {}

UndoManager::~UndoManager()
{
    // The buttons may outlive the history in the button manager: they must not
    // call back into it.
    for (const auto& button : {m_BtUndo, m_BtRedo}) {
        if (button) {
            button->ClearInput();
        }
    }
    Kill();
}

void UndoManager::Init()
{
    const float y = 19.0f / 256.0f;
    m_BtUndo = std::make_shared<Button>("Undo", Platform::Core::Vector2{810.0f / 1024.0f, y},
                                        Platform::Core::Vector2{77.0f, 89.0f},
                                        Platform::Render::Texture::Load("Std/Tex/Button2/ArrowLeft"));
    m_BtRedo = std::make_shared<Button>("Redo", Platform::Core::Vector2{861.0f / 1024.0f, y},
                                        Platform::Core::Vector2{74.0f, 89.0f},
                                        Platform::Render::Texture::Load("Std/Tex/Button2/ArrowRight"));
    m_BtUndo->InputUp.Add([this] {
        Undo();
        if (m_LevelController.elementGraphManager) {
            m_LevelController.elementGraphManager->ResetEltMesh();
        }
    });
    m_BtRedo->InputUp.Add([this] {
        Redo();
        if (m_LevelController.elementGraphManager) {
            m_LevelController.elementGraphManager->ResetEltMesh();
        }
    });
    const LevelController* current = LevelController::instance;
    if (current != nullptr && current->inputMode == LevelController::InputMode::Rule &&
        current->mode != LevelController::Mode::Porte) {
        if (auto manager = ButtonManager::Instance()) {
            manager->AddButton(m_BtUndo);
            manager->AddButton(m_BtRedo);
        }
    }
}

void UndoManager::Update()
{
    if (!m_BtUndo || !m_BtRedo) {
        return;
    }
    const int count = static_cast<int>(m_LLElt.size());
    m_BtRedo->SetIsGreyed(count == 0 || m_CurrentIndex + 1 == count);
    m_BtUndo->SetIsGreyed(count == 0 || m_CurrentIndex < 1);
    if (m_LevelController.state == LevelController::State::Won) {
        m_BtUndo->SetIsVisible(false);
        m_BtRedo->SetIsVisible(false);
    }
}

bool UndoManager::IsSameBoard(const ElementList& a, const ElementList& b)
{
    const ElementList first = Flatten(a);
    const ElementList second = Flatten(b);
    if (first.size() != second.size()) {
        return false;
    }
    std::vector<bool> paired(second.size(), false);
    for (const auto& elt : first) {
        bool found = false;
        for (std::size_t j = 0; j < second.size(); ++j) {
            if (!paired[j] && elt && second[j] && elt->m_State == second[j]->m_State &&
                elt->IsSamePlace(second[j].get()) && SameGroup(*elt, *second[j])) {
                paired[j] = true;
                found = true;
                break;
            }
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

void UndoManager::AddNewEvent()
{
    const auto& graph = m_LevelController.elementGraphManager;
    if (!graph || m_LLElt.empty()) {
        return;
    }
    const ElementList current = GetLEltFromGraph(*graph);
    const std::size_t shown =
        static_cast<std::size_t>(std::clamp(m_CurrentIndex, 0, static_cast<int>(m_LLElt.size()) - 1));
    if (IsSameBoard(current, m_LLElt[shown])) {
        return;
    }
    m_LLElt.resize(shown + 1);
    m_LLElt.push_back(CloneLEltFromGraph(*graph));
    m_LCountedMove.resize(shown + 1, false);
    m_CurrentIndex = static_cast<int>(m_LLElt.size()) - 1;
    // The dropped snapshots' moves go too: their draw-ons still running gather
    // for nobody.
    m_LMoveCoins.resize(shown + 1);
    m_LMoveCoins.push_back(std::exchange(m_PendingMove, std::make_shared<MoveCoins>()));

    const bool counted = m_LevelController.state == LevelController::State::Started;
    m_LCountedMove.push_back(counted);
    if (counted) {
        ++m_LevelController.moveCounter;
    }
}

bool UndoManager::CountedMove(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < m_LCountedMove.size() &&
           m_LCountedMove[static_cast<std::size_t>(index)];
}

int UndoManager::CoinsOf(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_LMoveCoins.size()) {
        return 0;
    }
    const auto& move = m_LMoveCoins[static_cast<std::size_t>(index)];
    return move ? move->gain : 0;
}

bool UndoManager::AddCoinsGain(int nb, const std::shared_ptr<MoveCoins>& move)
{
    if (!move || move == m_PendingMove) {
        AddCoinsGain(nb);
        return true;
    }
    const auto at = std::find(m_LMoveCoins.begin(), m_LMoveCoins.end(), move);
    if (at == m_LMoveCoins.end()) {
        return false;
    }
    move->gain += nb;
    return static_cast<int>(at - m_LMoveCoins.begin()) <= m_CurrentIndex;
}

void UndoManager::KeepGoalPoint(const std::shared_ptr<MoveCoins>& move, const Elements::ElementPoint& point)
{
    // A pending move's snapshot is yet to be recorded, and clones the point then.
    const auto at = move ? std::find(m_LMoveCoins.begin(), m_LMoveCoins.end(), move) : m_LMoveCoins.end();
    if (at == m_LMoveCoins.end()) {
        return;
    }
    for (auto i = static_cast<std::size_t>(at - m_LMoveCoins.begin()); i < m_LLElt.size(); ++i) {
        for (auto& elt : m_LLElt[i]) {
            // A clone keeps the skin's paid flag: put back, the goal pays no more.
            if (elt && elt->IsTarget() && point.IsSamePlace(elt.get())) {
                elt = point.Clone();
                break;
            }
        }
    }
}

void UndoManager::Undo()
{
    if (m_LLElt.size() < 2 || m_CurrentIndex <= 0) {
        return;
    }
    // Only a snapshot that counted a move takes one back (none recorded once won).
    if (CountedMove(m_CurrentIndex) && m_LevelController.moveCounter > 0) {
        --m_LevelController.moveCounter;
    }
    const int coins = CoinsOf(m_CurrentIndex);
    --m_CurrentIndex;
    RestoreBoard(m_LLElt[static_cast<std::size_t>(m_CurrentIndex)]);
    if (m_LevelController.wallet) {
        m_LevelController.wallet->RemoveCoins(coins);
    }
}

void UndoManager::Redo()
{
    if (m_CurrentIndex >= static_cast<int>(m_LLElt.size()) - 1) {
        return;
    }
    if (m_LevelController.wallet) {
        m_LevelController.wallet->AddCoins(CoinsOf(m_CurrentIndex + 1), false);
    }
    ++m_CurrentIndex;
    if (CountedMove(m_CurrentIndex)) {
        ++m_LevelController.moveCounter;
    }
    RestoreBoard(m_LLElt[static_cast<std::size_t>(m_CurrentIndex)]);
}

void UndoManager::RestoreBoard(const ElementList& snapshot)
{
    const LevelController* current = LevelController::instance;
    if (current == nullptr || !current->elementGraphManager) {
        return;
    }
    auto& graph = *current->elementGraphManager;
    // The snapshot holds the goal points a circle completes as they were before its
    // draw-on ran, and the clone drawn on again completes them again. Their moves hold
    // those coins already: what these draw-ons pay goes to no move and is not kept.
    const auto pending = std::exchange(m_PendingMove, std::make_shared<MoveCoins>());
    graph.Reset();
    for (const auto& elt : snapshot) {
        if (!elt) {
            continue;
        }
        auto clone = elt->Clone();
        clone->m_TimeStamp = Platform::Core::Time::time();
        // The graph numbers the board put back from 0 again: the clone takes the
        // picking colour of its new id. Kept, its colour would be that of an id a
        // later element can be given, and a tap on that element would pick this one.
        clone->m_HasColorID = false;
        graph.AddElt(clone, 0, true, true);
    }
    m_PendingMove = pending;
    for (const auto& point : graph.GetLPoint()) {
        if (auto skin = std::dynamic_pointer_cast<Skins::SkinPntBase>(point->m_SkinBase)) {
            skin->RefreshState();
        }
    }
    // The snapshot put back is no new move.
    m_LevelController.elementsAddedSinceMove = false;
}

void UndoManager::SetActive(bool active)
{
    if (m_BtUndo) {
        m_BtUndo->active = active;
    }
    if (m_BtRedo) {
        m_BtRedo->active = active;
    }
}

void UndoManager::Kill()
{
    m_LLElt.clear();
    m_LCountedMove.clear();
    m_LMoveCoins.clear();
    if (auto manager = ButtonManager::Instance()) {
        if (m_BtUndo) {
            manager->RemoveButton(m_BtUndo);
        }
        if (m_BtRedo) {
            manager->RemoveButton(m_BtRedo);
        }
    }
}

UndoManager::History UndoManager::GetHistoryCopy() const
{
    History copy;
    copy.reserve(m_LLElt.size());
    for (const auto& snapshot : m_LLElt) {
        ElementList clones;
        clones.reserve(snapshot.size());
        for (const auto& elt : snapshot) {
            if (elt) {
                clones.push_back(elt->Clone());
            }
        }
        copy.push_back(std::move(clones));
    }
    return copy;
}

void UndoManager::LoadHistory(const History* history)
{
    if (history == nullptr) {
        return;
    }
    m_LLElt.clear();
    m_LLElt = *history;
    // Snapshots beyond the ones recorded here count no move and hold no coins.
    m_LCountedMove.resize(std::min(m_LCountedMove.size(), m_LLElt.size()));
    m_LMoveCoins.resize(std::min(m_LMoveCoins.size(), m_LLElt.size()));
    // A shorter history must not leave the shown index past its end.
    m_CurrentIndex = std::clamp(m_CurrentIndex, 0, std::max(static_cast<int>(m_LLElt.size()) - 1, 0));
}

UndoManager::ElementList UndoManager::GetLEltFromGraph(const Elements::ElementGraphManager& graph)
{
    return BoardElements(graph, false);
}

UndoManager::ElementList UndoManager::CloneLEltFromGraph(const Elements::ElementGraphManager& graph)
{
    return BoardElements(graph, true);
}

} // namespace Mirabon::Zovudedu::Core::Levels
