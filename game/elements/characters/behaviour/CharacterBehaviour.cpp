/*
 * Keeps a character's states by name and runs one at a time: GoToState ends the current one and
 * starts the next, while Update and SendEvent go to whichever is current. A state must be added
 * before it can be entered.
 */
#include "game/elements/characters/behaviour/CharacterBehaviour.h"

#include "game/elements/characters/behaviour/CharacterBehaviourState.h"

#include "platform/core/Log.h"
#include "platform/core/Vector2.h"

#include <string>

namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour {

CharacterBehaviour::~CharacterBehaviour() = default;

std::string_view CharacterBehaviour::ToString(StateName name)
{
    switch (name) {
    case StateName::Idle:
        return "Idle";
    case StateName::Sleeping:
        return "Sleeping";
    case StateName::Interact:
        return "Interact";
    case StateName::DanceMac:
        return "DanceMac";
    case StateName::JumpToPos:
        return "JumpToPos";
    case StateName::JumpWin:
        return "JumpWin";
    }
    return "Unknown";
}

// A duplicate name or a null state is refused and leaves the map as it was.
bool CharacterBehaviour::AddState(StateName name, const std::shared_ptr<CharacterBehaviourState>& state)
{
    if (m_StateDictionary.count(name) != 0) {
        Platform::Core::LogWarning("State " + std::string(ToString(name)) + " already exists!");
        return false;
    }
    if (!state) {
        return false;
    }
    state->Init(this);
    m_StateDictionary.emplace(name, state);
    return true;
}

// The lookup comes first, so an unknown name leaves the current state running. Asking for the
// current state ends it and starts it again.
bool CharacterBehaviour::GoToState(StateName name, const Params& params)
{
    const auto it = m_StateDictionary.find(name);
    if (it == m_StateDictionary.end()) {
        Platform::Core::LogWarning("State " + std::string(ToString(name)) + " doesn't exist");
        return false;
    }
    // The ending state may be the one whose callback asked for the change.
    const std::shared_ptr<CharacterBehaviourState> next = it->second;
    if (m_CurrentState) {
        const auto ending = m_CurrentState;
        ending->End();
    }
    // Set before Start, so that an event sent from within Start reaches the new state.
    m_CurrentState = next;
    next->Start(params);
    return true;
}

void CharacterBehaviour::SendEvent(const BehaviorEvent& event, const Params& params)
{
    if (!m_CurrentState) {
        return;
    }
    // The emptiness test must come first, as front() on an empty vector is undefined.
    if (event.GetName() == BehaviorEvent::Name::OnJumpToPos &&
        (params.empty() || params.front().type() != typeid(Platform::Core::Vector2))) {
        Platform::Core::LogWarning("OnJumpToPos without a target position is ignored");
        return;
    }
    // The local copy keeps the state alive if its callback changes state or clears the map.
    const auto state = m_CurrentState;
    state->CheckEvent(event, params);
}

void CharacterBehaviour::Update()
{
    if (const auto state = m_CurrentState) {
        state->Update();
    }
}

void CharacterBehaviour::Stop()
{
    // Looping over a copy keeps the iteration valid if an End changes the map. Each state is
    // ended, whether it was started or not.
    const auto states = m_StateDictionary;
    for (const auto& [name, state] : states) {
        state->End();
    }
    m_StateDictionary.clear();
    m_CurrentState.reset();
}

void CharacterBehaviour::ClearAll()
{
    m_StateDictionary.clear();
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour
