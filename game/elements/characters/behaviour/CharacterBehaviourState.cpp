/*
 * Passes a state's life cycle on to its main animation, if there is one, and turns events into
 * callbacks and state changes through two maps keyed by event name. Init has to come first,
 * because it supplies the behaviour that transitions go through.
 */
#include "game/elements/characters/behaviour/CharacterBehaviourState.h"

#include "game/elements/characters/anim/CharacterAnimBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour {

CharacterBehaviourState::CharacterBehaviourState(std::shared_ptr<Anim::CharacterAnimBase> mainAnim)
    : m_MainAnim(std::move(mainAnim))
{
}

CharacterBehaviourState::~CharacterBehaviourState() = default;

void CharacterBehaviourState::Init(CharacterBehaviour* behaviour)
{
    m_Behavior = behaviour;
    if (m_MainAnim) {
        m_MainAnim->Init(behaviour);
    }
}

void CharacterBehaviourState::Start(const Params& params)
{
    m_Params = params;
    if (m_MainAnim) {
        m_MainAnim->Start();
    }
}

void CharacterBehaviourState::Update()
{
    if (m_MainAnim) {
        m_MainAnim->Update();
    }
}

void CharacterBehaviourState::End()
{
    if (m_MainAnim) {
        m_MainAnim->End();
    }
}

bool CharacterBehaviourState::AddTransition(BehaviorEvent::Name event, StateName state)
{
    // emplace leaves an existing entry untouched and reports false.
    return m_DTransition.emplace(event, state).second;
}

bool CharacterBehaviourState::AddEventCallback(BehaviorEvent::Name event, StateCallback callback)
{
    return m_DEventCallback.emplace(event, std::move(callback)).second;
}

void CharacterBehaviourState::CheckCallback(const BehaviorEvent& event, const Params& params)
{
    // An empty function counts as no callback, since calling it would throw.
    if (const auto it = m_DEventCallback.find(event.GetName()); it != m_DEventCallback.end() && it->second) {
        it->second(params);
    }
}

void CharacterBehaviourState::CheckTransition(const BehaviorEvent& event, const Params& params)
{
    // Before Init there is no behaviour to switch, so the event has no effect.
    if (const auto it = m_DTransition.find(event.GetName()); it != m_DTransition.end() && m_Behavior) {
        m_Behavior->GoToState(it->second, params);
    }
}

void CharacterBehaviourState::CheckEvent(const BehaviorEvent& event, const Params& params)
{
    // The callback goes first, while this state is still running; the transition may end it.
    CheckCallback(event, params);
    CheckTransition(event, params);
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour
