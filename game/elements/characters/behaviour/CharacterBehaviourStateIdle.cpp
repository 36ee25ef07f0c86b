/*
 * Breathes without pause and runs a loop of rest and eye animation beside it. Start queues a wait
 * and a delegate on the main timeline; the delegate picks and starts an eye animation, Update
 * steps it, and OnEyeMoveDone ends it and queues the next rest. m_CrtAS names the one rest that
 * still counts, and End clears both it and the running eye animation.
 */
#include "game/elements/characters/behaviour/CharacterBehaviourStateIdle.h"

#include "game/elements/characters/anim/CharacterAnimBlink.h"
#include "game/elements/characters/anim/CharacterAnimBreath.h"
#include "game/elements/characters/anim/CharacterAnimLookLeftAndRight.h"
#include "game/elements/characters/anim/CharacterAnimLookPos.h"
#include "game/elements/characters/behaviour/MainTimeline.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionWait.h"

#include "platform/core/Random.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour {

CharacterBehaviourStateIdle::CharacterBehaviourStateIdle()
    : CharacterBehaviourState(std::make_shared<Anim::CharacterAnimBreath>(1.06f, 1.3f, 0.6f)),
      m_BlinkAnim(std::make_shared<Anim::CharacterAnimBlink>(0.2f))
{
    m_LEyesAnim = {
        std::make_shared<Anim::CharacterAnimLookLeftAndRight>(), std::make_shared<Anim::CharacterAnimLookUp>(),
        std::make_shared<Anim::CharacterAnimLookDown>(),         std::make_shared<Anim::CharacterAnimLookLeft>(),
        std::make_shared<Anim::CharacterAnimLookRight>(),        std::make_shared<Anim::CharacterAnimLookUpLeft>(),
        std::make_shared<Anim::CharacterAnimLookUpRight>(),      std::make_shared<Anim::CharacterAnimLookDownLeft>(),
        std::make_shared<Anim::CharacterAnimLookDownRight>(),
    };
}

CharacterBehaviourStateIdle::~CharacterBehaviourStateIdle() = default;

void CharacterBehaviourStateIdle::Init(CharacterBehaviour* behaviour)
{
    CharacterBehaviourState::Init(behaviour);
    for (const auto& anim : m_LEyesAnim) {
        anim->Init(behaviour);
    }
    m_BlinkAnim->Init(behaviour);
    using Name = BehaviorEvent::Name;
    // The callback sits in this state's own map, so a shared pointer captured here would keep the
    // state alive for ever.
    AddEventCallback(Name::OnEyeMoveDone, [this](const Params& params) { OnEyeMoveDone(params); });
    AddTransition(Name::OnInteract, StateName::Interact);
    AddTransition(Name::OnFallAsleep, StateName::Sleeping);
    // A character that registered no DanceMac state stays idle: GoToState refuses the name with a
    // warning.
    AddTransition(Name::OnTouched, StateName::DanceMac);
    // The event's parameters travel with the transition, which is how the target reaches the jump
    // state's Start.
    AddTransition(Name::OnJumpToPos, StateName::JumpToPos);
}

void CharacterBehaviourStateIdle::Start(const Params& params)
{
    CharacterBehaviourState::Start(params);
    StartNewEyeAnim();
}

void CharacterBehaviourStateIdle::StartNewEyeAnim()
{
    Actions::ActionManager* timeline = MainTimeline();
    // Without a timeline no rest is queued and the breathing goes on alone.
    if (timeline == nullptr) {
        return;
    }
    const float wait = Platform::Core::Random::Range(m_WaitMinDuration, m_WaitMaxDuration);
    auto serie = std::make_shared<Actions::ActionSerie>();
    serie->AddAction(std::make_shared<Actions::ActionWait>(wait));
    auto start = std::make_shared<Actions::ActionDelegate>();
    // The sequence may outlive the state (its removal waits for the timeline's pass).
    std::weak_ptr<CharacterBehaviourState> self = weak_from_this();
    // The sequence holds this delegate, so capturing it as a shared pointer would form a cycle.
    // The raw pointer is only compared, not dereferenced.
    start->StartActionEvent.Add([self, raw = serie.get()] {
        const auto state = std::static_pointer_cast<CharacterBehaviourStateIdle>(self.lock());
        // A rest that was cancelled by End or replaced by a newer one no longer matches m_CrtAS
        // and starts nothing.
        if (!state || state->m_CrtAS.get() != raw) {
            return;
        }
        state->m_CrtEyeAnim = state->ChooseEyeBehavior();
        if (state->m_CrtEyeAnim) {
            state->m_CrtEyeAnim->Start();
        }
    });
    serie->AddAction(start);
    // Set before the sequence is handed over, so the delegate finds its match whenever it runs.
    m_CrtAS = serie;
    timeline->Add(serie);
}

std::shared_ptr<Anim::CharacterAnimBase> CharacterBehaviourStateIdle::ChooseEyeBehavior()
{
    if (Platform::Core::Random::Range(0, 2) == 0) {
        return ChooseRandomEyeAnim();
    }
    return m_BlinkAnim;
}

std::shared_ptr<Anim::CharacterAnimBase> CharacterBehaviourStateIdle::ChooseRandomEyeAnim()
{
    // The upper bound is left out: nine looks give an index from 0 to 8.
    const int i = Platform::Core::Random::Range(0, static_cast<int>(m_LEyesAnim.size()));
    return m_LEyesAnim[static_cast<std::size_t>(i)];
}

void CharacterBehaviourStateIdle::Update()
{
    CharacterBehaviourState::Update();
    // An eye animation that ends itself replaces itself during its step.
    if (const auto eye = m_CrtEyeAnim) {
        eye->Update();
    }
}

void CharacterBehaviourStateIdle::OnEyeMoveDone(const Params&)
{
    if (m_CrtEyeAnim) {
        const auto eye = m_CrtEyeAnim;
        // Cleared before End, so that an event raised while ending finds no eye animation to end a
        // second time.
        m_CrtEyeAnim.reset();
        eye->End();
    }
    StartNewEyeAnim();
}

void CharacterBehaviourStateIdle::End()
{
    CharacterBehaviourState::End();
    if (m_CrtEyeAnim) {
        const auto eye = m_CrtEyeAnim;
        m_CrtEyeAnim.reset();
        eye->End();
    }
    if (m_CrtAS) {
        if (Actions::ActionManager* timeline = MainTimeline()) {
            timeline->Remove(m_CrtAS);
        }
        // The reset alone disarms the delegate, even when there is no timeline left to remove the
        // sequence from.
        m_CrtAS.reset();
    }
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour
