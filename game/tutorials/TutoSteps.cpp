/*
 * Offers tutorial scripts free functions in three groups: access to the board's managers, makers
 * of hand animations, and the timing tests that move a script from one step to the next. The
 * makers return a running hand, and the StartFadeHand family stores such a hand in the tutorial's
 * slot. The timing tests work on the start times kept in TutoControl, and IntroReady and ReplayDue
 * also record the result of the can-do test there. They are meant to be asked repeatedly, as each
 * call judges only the present moment.
 */
#include "game/tutorials/TutoSteps.h"

#include "game/elements/ElementBase.h"
#include "game/elements/ElementGraphManager.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionShowTexture.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboGoalManager.h"
#include "game/proofs/ComboManager.h"
#include "game/tutorials/TutoClickHandAnim.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Tutorials::TutoSteps {

using Levels::LevelController;
using Utilities::GUIUtility;

// Null while there is no board. This and the getters below hand out borrowed pointers, so fetch
// them again for each use instead of storing them.
LevelController* Board()
{
    return LevelController::instance;
}

Elements::ElementGraphManager* Graph()
{
    auto* board = Board();
    return board != nullptr ? board->elementGraphManager.get() : nullptr;
}

Proofs::ComboContextManager* Context()
{
    auto* board = Board();
    return board != nullptr && board->comboManager ? board->comboManager->contextManager.get() : nullptr;
}

Actions::ActionManager* MainTimeline()
{
    auto* board = Board();
    return board != nullptr ? board->actionManager.get() : nullptr;
}

namespace {
const Proofs::ComboGoalManager* Goals()
{
    auto* board = Board();
    return board != nullptr && board->comboManager ? board->comboManager->goalManager.get() : nullptr;
}
} // namespace

bool GoalsVisible()
{
    const auto* goals = Goals();
    return goals != nullptr && goals->AreGoalsVisible();
}

bool GoalsShown()
{
    const auto* goals = Goals();
    return goals == nullptr || goals->AreGoalsVisible();
}

bool ContextHolds(const std::shared_ptr<Elements::ElementBase>& element)
{
    const auto* context = Context();
    if (context == nullptr) {
        return false;
    }
    const auto& elements = context->currentContextElements;
    // With no element given, any non-empty context will do.
    return element ? Elements::ElementBase::EltListComparaison(false, elements, {element}) : !elements.empty();
}

void SelectAsContext(const std::shared_ptr<Elements::ElementBase>& element)
{
    if (auto* context = Context(); context != nullptr && element) {
        context->InitNewContext({element});
    }
}

Vector2 StdPos(Vector2 boardPos)
{
    return GUIUtility::AdaptRealToStd(boardPos);
}

std::shared_ptr<TutoFadePointingAnim> Fade(bool fadeOut, Vector2 pos, float wait, float fade, HandState state)
{
    auto hand = std::make_shared<TutoFadePointingAnim>(fadeOut);
    hand->m_StartPos = pos;
    hand->m_WaitBeforeFadeDuration = wait;
    // Zero is a real value here and is passed on; only a negative fade leaves the duration alone.
    if (fade >= 0.0f) {
        hand->m_FadeDuration = fade;
    }
    hand->m_HandState = state;
    hand->StartAction();
    return hand;
}

std::shared_ptr<TutoMoveHandAnim> Pointing(Vector2 start, Vector2 end, float moveDuration, HandState state)
{
    auto hand = std::make_shared<TutoMoveHandAnim>();
    TutoControl::SetMoveToCardParams(*hand, start, end, moveDuration);
    // Set after the shared parameters, so the caller's state is the one in force when the action
    // starts.
    hand->m_HandState = state;
    hand->StartAction();
    return hand;
}

void Move(std::shared_ptr<TutoMoveHandAnim>& hand, Vector2 start, Vector2 end, float moveDuration)
{
    // A hand that already exists is restarted in place, so others holding the same pointer see the
    // new movement; an empty pointer is filled in for the caller.
    if (!hand) {
        hand = std::make_shared<TutoMoveHandAnim>();
    }
    TutoControl::SetMoveToCardParams(*hand, start, end, moveDuration);
    hand->StartAction();
}

std::shared_ptr<TutoClickHandAnim> Tap(Vector2 pos, bool doubleTap)
{
    auto hand = std::make_shared<TutoClickHandAnim>();
    if (doubleTap) {
        TutoControl::SetDoubleTapParams(*hand, pos);
    } else {
        TutoControl::SetSimpleTapParams(*hand, pos);
    }
    hand->StartAction();
    return hand;
}

void StartFadeHand(TutoControl& tuto, bool fadeOut, Vector2 pos, float waitBeforeFade, HandState state)
{
    tuto.m_TutoFadeHand = Fade(fadeOut, pos, waitBeforeFade, -1.0f, state);
}

void StartPointingHand(TutoControl& tuto, Vector2 start, Vector2 end, float moveDuration, HandState state)
{
    tuto.m_TutoMoveHand = Pointing(start, end, moveDuration, state);
}

void StartTapHand(TutoControl& tuto, Vector2 pos)
{
    tuto.m_TutoClickHand = Tap(pos);
}

std::shared_ptr<TutoMoveHandAnim> Drag(Vector2 start, Vector2 end, bool pauses, float moveDuration)
{
    auto hand = std::make_shared<TutoMoveHandAnim>();
    TutoControl::SetDragAndDropParams(*hand, start, end, pauses, moveDuration, nullptr);
    hand->StartAction();
    return hand;
}

Vector2 FingerPos(const TutoMoveHandAnim& hand)
{
    // Before the hand has an action, its start position stands in for the drawn corner.
    const Vector2 corner = hand.m_CurrentActionShowTexture ? hand.m_CurrentActionShowTexture->m_Pos : hand.m_StartPos;
    // The x zoom is used for both axes. At zoom 1 a corner at (100, 200) gives (140, 240); at zoom
    // 0.5 it gives (120, 220).
    const float shift = 40.0f * GUIUtility::GetZoomScreen().x;
    return corner + Vector2{shift, shift};
}

Rect LabelRect(float x, float y)
{
    return GUIUtility::AdaptToScreenR(Rect(x, y, 500.0f, 100.0f), false);
}

void DrawLabel(Rect rect, const std::string& key)
{
    if (auto* fonts = Utilities::FontManager::Instance()) {
        fonts->GUILabel(rect, key, 3, Platform::Gui::TextAnchor::MiddleCenter, true, true);
    }
}

bool Elapsed(float from, float seconds)
{
    // Strictly later: from 10 with 5 seconds, the answer at exactly 15 is still false.
    return Platform::Core::Time::time() > from + seconds;
}

bool IntroReady(TutoControl& tuto, bool& checkFailed)
{
    // Returning here leaves checkFailed untouched, so a false result alone does not tell waiting
    // from refusal; the caller has to look at the flag.
    if (!Elapsed(tuto.m_StartTime, tuto.m_DelayIntro)) {
        return false;
    }
    tuto.m_CanDoAction = tuto.ComputeCanDoAction();
    // Once set, the flag stays set here even if a later test succeeds. m_StartTime is not moved,
    // so the test is repeated on each call after the delay.
    checkFailed = checkFailed || !tuto.m_CanDoAction;
    return tuto.m_CanDoAction;
}

bool ReplayDue(TutoControl& tuto)
{
    if (!Elapsed(tuto.m_StartTime, tuto.m_DelayBeforeNextAction)) {
        return false;
    }
    // The clock restarts before the test, so a refusal waits another full delay instead of testing
    // again on the next frame.
    tuto.m_StartTime = Platform::Core::Time::time();
    tuto.m_CanDoAction = tuto.ComputeCanDoAction();
    return tuto.m_CanDoAction;
}

bool TextDone(TutoControl& tuto)
{
    if (tuto.m_TutoMoveHand) {
        // The result is ignored on purpose of timing: the text's own duration decides when the
        // state ends, even if the hand finishes earlier.
        tuto.m_TutoMoveHand->Update_LL();
    }
    return Elapsed(tuto.m_TextStartTime, tuto.m_TextDisplayDuration);
}

bool DragDone(const std::shared_ptr<TutoMoveHandAnim>& hand)
{
    // A null hand counts as finished, so a script cannot get stuck on a drag that was never made.
    if (hand && hand->Update_LL()) {
        return false;
    }
    if (hand) {
        // Only the animation is ended; the caller's pointer stays set and the hand object remains
        // available.
        hand->EndAction();
    }
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Tutorials::TutoSteps
