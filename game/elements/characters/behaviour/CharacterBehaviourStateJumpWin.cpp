/*
 * Keeps a chain of jumps going that feeds itself through events. Each round queues a short random
 * wait and a delegate on the main timeline; the delegate starts the jump, Update steps it, and
 * OnJumpMoveDone ends it and sends OnStartJumpWin, whose callback queues the next round. No
 * transition is registered here, so events alone do not lead out of this state.
 */
#include "game/elements/characters/behaviour/CharacterBehaviourStateJumpWin.h"

#include "game/elements/characters/anim/CharacterAnimBreath.h"
#include "game/elements/characters/anim/CharacterAnimJumpVertical.h"
#include "game/elements/characters/behaviour/MainTimeline.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionWait.h"

#include "platform/core/Random.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour {

CharacterBehaviourStateJumpWin::CharacterBehaviourStateJumpWin()
    : CharacterBehaviourState(std::make_shared<Anim::CharacterAnimBreath>(1.06f, 1.3f, 0.6f)),
      m_JumpAnim(std::make_shared<Anim::CharacterAnimJumpVertical>())
{
}

CharacterBehaviourStateJumpWin::~CharacterBehaviourStateJumpWin() = default;

void CharacterBehaviourStateJumpWin::Init(CharacterBehaviour* behaviour)
{
    CharacterBehaviourState::Init(behaviour);
    m_JumpAnim->Init(behaviour);
    using Name = BehaviorEvent::Name;
    AddEventCallback(Name::OnJumpMoveDone, [this](const Params& params) { OnJumpMoveDone(params); });
    AddEventCallback(Name::OnStartJumpWin, [this](const Params& params) { OnStartJumpWin(params); });
}

void CharacterBehaviourStateJumpWin::Start(const Params& params)
{
    CharacterBehaviourState::Start(params);
    // Called directly, because the event that led here ran the callbacks of the previous state,
    // not of this one.
    OnStartJumpWin(params);
}

void CharacterBehaviourStateJumpWin::OnStartJumpWin(const Params&)
{
    Actions::ActionManager* timeline = MainTimeline();
    // Without a timeline the chain stops here until another OnStartJumpWin arrives.
    if (timeline == nullptr) {
        return;
    }
    const float delay = Platform::Core::Random::Range(m_MinDelay, m_MaxDelay);
    auto serie = std::make_shared<Actions::ActionSerie>();
    serie->AddAction(std::make_shared<Actions::ActionWait>(delay));
    auto jump = std::make_shared<Actions::ActionDelegate>();
    // The wait may outlive the state, which then has nothing left to jump.
    std::weak_ptr<CharacterBehaviourState> self = weak_from_this();
    jump->StartActionEvent.Add([self] {
        // Being alive is not enough: the behaviour's dictionary also keeps states that are no
        // longer current, and those must not jump.
        if (const auto state = std::static_pointer_cast<CharacterBehaviourStateJumpWin>(self.lock());
            state && state->m_Behavior != nullptr && state->m_Behavior->GetCurrentState() == state.get()) {
            state->m_JumpAnim->Start();
        }
    });
    serie->AddAction(jump);
    // The sequence is not stored, so leaving the state does not take it off the timeline; the
    // check in the delegate makes it harmless.
    timeline->Add(serie);
}

void CharacterBehaviourStateJumpWin::Update()
{
    CharacterBehaviourState::Update();
    m_JumpAnim->Update();
}

void CharacterBehaviourStateJumpWin::OnJumpMoveDone(const Params&)
{
    // The jump ends before the breathing starts afresh, and the event comes last because it queues
    // the next jump.
    m_JumpAnim->End();
    if (m_MainAnim) {
        m_MainAnim->Start();
    }
    m_Behavior->SendEvent(BehaviorEvent(BehaviorEvent::Name::OnStartJumpWin));
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour
