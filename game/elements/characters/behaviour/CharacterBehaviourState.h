#pragma once
// One state of a character's behaviour: a main animation that it starts, steps and
// ends, and per event a callback and a transition to another state. The first
// registration for an event wins.

#include "game/elements/characters/behaviour/BehaviorEvent.h"
#include "game/elements/characters/behaviour/CharacterBehaviour.h"

#include <functional>
#include <map>
#include <memory>

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {
class CharacterAnimBase;
}

namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour {

class CharacterBehaviourState : public std::enable_shared_from_this<CharacterBehaviourState> {
public:
    using Params = BehaviorEvent::Params;
    using StateName = CharacterBehaviour::StateName;
    using StateCallback = std::function<void(const Params&)>;

    CharacterBehaviourState() = default;
    explicit CharacterBehaviourState(std::shared_ptr<Anim::CharacterAnimBase> mainAnim);
    virtual ~CharacterBehaviourState();

    // Virtual operations, in order.
    virtual void Init(CharacterBehaviour* behaviour);
    virtual void Start(const Params& params);
    virtual void Update();
    virtual void End();

    // False when the event already has one.
    bool AddTransition(BehaviorEvent::Name event, StateName state);
    bool AddEventCallback(BehaviorEvent::Name event, StateCallback callback);

    void CheckCallback(const BehaviorEvent& event, const Params& params);
    void CheckTransition(const BehaviorEvent& event, const Params& params);
    void CheckEvent(const BehaviorEvent& event, const Params& params);

    // The character of the owning behaviour, or none before Init.
    ElementCharacterBase* GetCharacter() const { return m_Behavior ? m_Behavior->GetCharacter() : nullptr; }

    // The behaviour owns its states.
    CharacterBehaviour* m_Behavior = nullptr;
    std::shared_ptr<Anim::CharacterAnimBase> m_MainAnim;
    Params m_Params;
    std::map<BehaviorEvent::Name, StateName> m_DTransition;
    std::map<BehaviorEvent::Name, StateCallback> m_DEventCallback;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour
