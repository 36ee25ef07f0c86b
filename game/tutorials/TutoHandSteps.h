#pragma once
// The hand steps that the tutorial scripts share: a pointing hand that fades in
// or out where it points, one that rests on a point, and the drawing of a hand
// that may be gone.

#include "game/tutorials/TutoControl.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Tutorials {

inline std::shared_ptr<TutoFadePointingAnim> StartFadingHand(bool fadeOut, Vector2 pos, float waitBeforeFade)
{
    auto hand = std::make_shared<TutoFadePointingAnim>(fadeOut);
    hand->m_StartPos = pos;
    hand->m_WaitBeforeFadeDuration = waitBeforeFade;
    hand->StartAction();
    return hand;
}

inline std::shared_ptr<TutoMoveHandAnim> StartRestingHand(Vector2 pos, float moveDuration)
{
    auto hand = std::make_shared<TutoMoveHandAnim>();
    TutoControl::SetMoveToCardParams(*hand, pos, pos, moveDuration);
    hand->StartAction();
    return hand;
}

template <typename Anim>
void DrawHand(const std::shared_ptr<Anim>& hand)
{
    if (hand) {
        hand->OnGUI();
    }
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
