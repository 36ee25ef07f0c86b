#pragma once
// The state machine of a character's face: states registered under a name, one of
// them current; events run the current state's callback and then its transition.
// A stopped behaviour has no states and no current state, so nothing of it is
// stepped or reacts any more.

#include "game/elements/characters/behaviour/BehaviorEvent.h"

#include <map>
#include <memory>
#include <string_view>

namespace Mirabon::Zovudedu::Core::Elements::Characters {
class ElementCharacterBase;
}

namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour {

class CharacterBehaviourState;

class CharacterBehaviour {
public:
    enum class StateName { Idle, Sleeping, Interact, DanceMac, JumpToPos, JumpWin };
    using Params = BehaviorEvent::Params;

    explicit CharacterBehaviour(ElementCharacterBase* character) : m_Character(character) {}
    ~CharacterBehaviour();
    CharacterBehaviour(const CharacterBehaviour&) = delete;
    CharacterBehaviour& operator=(const CharacterBehaviour&) = delete;

    static std::string_view ToString(StateName name);

    // False, with a warning, when the name is taken; the first state stays.
    bool AddState(StateName name, const std::shared_ptr<CharacterBehaviourState>& state);
    // False, with a warning, for a name without state; otherwise the current state
    // ends and the named one starts with the parameters (also when it is the same).
    bool GoToState(StateName name, const Params& params = {});
    // The jump to a position is ignored, with a warning, when it carries no target.
    void SendEvent(const BehaviorEvent& event, const Params& params = {});
    void Update();
    void Start() {}
    // Ends every state and forgets them all, the current one included.
    void Stop();
    void ClearAll();

    CharacterBehaviourState* GetCurrentState() const { return m_CurrentState.get(); }
    ElementCharacterBase* GetCharacter() const { return m_Character; }

    std::map<StateName, std::shared_ptr<CharacterBehaviourState>> m_StateDictionary;
    std::shared_ptr<CharacterBehaviourState> m_CurrentState;
    // The character owns its behaviour.
    ElementCharacterBase* m_Character = nullptr;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour
