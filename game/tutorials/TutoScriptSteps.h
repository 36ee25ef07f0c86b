#pragma once
// The hand steps that the shape and board tutorials' scripts are made of: each
// makes the animation, puts it in its slot of the tutorial and starts it.

#include "game/tutorials/TutoControl.h"
#include "game/tutorials/TutoShowTexture.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

void StartFadeHand(TutoControl& tuto, bool fadeOut, Vector2 pos, float waitBeforeFade,
                   TutoShowTexture::HandState state = TutoShowTexture::HandState::Point);
// A pointing hand moving from start to end (the same point for a rest).
void StartPointingHand(TutoControl& tuto, Vector2 start, Vector2 end, float moveDuration,
                       TutoShowTexture::HandState state = TutoShowTexture::HandState::Point);
void StartTapHand(TutoControl& tuto, Vector2 pos);
// The board's proof context holds the element (any element when none is given).
bool ContextHolds(const std::shared_ptr<Elements::ElementBase>& element);
// The element becomes the board's proof context on its own.
void SelectAsContext(const std::shared_ptr<Elements::ElementBase>& element);
// Every goal of the board is shown (true without a goal bar).
bool GoalsShown();
// Where a board point is drawn, in reference-screen units under the current view.
Vector2 StdOf(Vector2 boardPos);

// Draws the animation in the slot, when there is one.
template <typename Anim>
void DrawHand(const std::shared_ptr<Anim>& anim)
{
    if (anim) {
        anim->OnGUI();
    }
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
