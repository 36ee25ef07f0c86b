#pragma once
// What the tutorial scripts' steps share: their hands made and started in one
// call (or put straight into the tutorial's slot), board points in
// reference-screen units under the current view, the board's parts they read,
// the proof context they set, and their help labels.

#include "game/tutorials/TutoControl.h"
#include "game/tutorials/TutoShowTexture.h"

#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Actions {
class ActionManager;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementGraphManager;
}

namespace Mirabon::Zovudedu::Core::Levels {
class LevelController;
}

namespace Mirabon::Zovudedu::Core::Proofs {
class ComboContextManager;
}

namespace Mirabon::Zovudedu::Core::Tutorials::TutoSteps {

Levels::LevelController* Board();
Elements::ElementGraphManager* Graph();
Proofs::ComboContextManager* Context();
Actions::ActionManager* MainTimeline();
// Every goal of the board is shown: false without a goal bar.
bool GoalsVisible();
// The same, but true without a goal bar.
bool GoalsShown();
// The board's proof context holds the element (any element when none is given).
bool ContextHolds(const std::shared_ptr<Elements::ElementBase>& element);
// The element becomes the board's proof context on its own.
void SelectAsContext(const std::shared_ptr<Elements::ElementBase>& element);

// A board point where the hand points at it now.
Vector2 StdPos(Vector2 boardPos);

using HandState = TutoShowTexture::HandState;

// A fading pointing hand; a negative fade keeps the animation's own duration.
std::shared_ptr<TutoFadePointingAnim> Fade(bool fadeOut, Vector2 pos, float wait, float fade = -1.0f,
                                           HandState state = HandState::Point);
// A new pointing hand moving from start to end (the same point for a rest).
std::shared_ptr<TutoMoveHandAnim> Pointing(Vector2 start, Vector2 end, float moveDuration,
                                           HandState state = HandState::Point);
// A pointing hand moving from start to end; the given hand is reused when set.
void Move(std::shared_ptr<TutoMoveHandAnim>& hand, Vector2 start, Vector2 end, float moveDuration);
std::shared_ptr<TutoClickHandAnim> Tap(Vector2 pos, bool doubleTap = false);
std::shared_ptr<TutoMoveHandAnim> Drag(Vector2 start, Vector2 end, bool pauses, float moveDuration);
// The same hands, put into their slot of the tutorial.
void StartFadeHand(TutoControl& tuto, bool fadeOut, Vector2 pos, float waitBeforeFade,
                   HandState state = HandState::Point);
void StartPointingHand(TutoControl& tuto, Vector2 start, Vector2 end, float moveDuration,
                       HandState state = HandState::Point);
void StartTapHand(TutoControl& tuto, Vector2 pos);
// Where a drag-move event follows a running hand: its picture's corner, moved
// back onto the fingertip.
Vector2 FingerPos(const TutoMoveHandAnim& hand);

// A 500 x 100 label box at a reference-screen corner, in screen pixels.
Rect LabelRect(float x, float y);
void DrawLabel(Rect rect, const std::string& key);

template <typename Anim>
void Draw(const std::shared_ptr<Anim>& anim)
{
    if (anim) {
        anim->OnGUI();
    }
}

// True once more than seconds have passed since from.
bool Elapsed(float from, float seconds);

// The intro's wait: once its delay has passed, the can-do test every frame;
// true when the demonstration may start, checkFailed set when it may not.
bool IntroReady(TutoControl& tuto, bool& checkFailed);
// The player's turn: every m_DelayBeforeNextAction the can-do test; true when a
// replay may start.
bool ReplayDue(TutoControl& tuto);
// A help text's state: its resting hand stepped; true once its time is over.
bool TextDone(TutoControl& tuto);
// A dragging hand stepped; once it has finished it is ended but kept, and true
// is answered.
bool DragDone(const std::shared_ptr<TutoMoveHandAnim>& hand);

} // namespace Mirabon::Zovudedu::Core::Tutorials::TutoSteps
